/*
 * Each entry is a heap node that the list owns and frees, either in Remove or in the destructor.
 * Keys are not checked for duplicates: FindNode, and with it Update and Remove, acts on the match
 * nearest the head. Node pointers handed out stay valid only until their node is removed or the
 * list is destroyed.
 */
#pragma once
// A small keyed doubly linked list: the menu card keeps its card objects in it, in renderer order.
#include <functional>
#include <memory>

template <class K, class V>
class LinkNode {
 public:
  class Node {
   public:
    Node(K k, V v) : key(std::move(k)), value(std::move(v)) {}
    K key;
    V value;
    Node* lastNode = nullptr;
    Node* nextNode = nullptr;
  };

  LinkNode() = default;
  // Copying is barred because two lists holding the same nodes would both delete them.
  LinkNode(const LinkNode&) = delete;
  LinkNode& operator=(const LinkNode&) = delete;
  ~LinkNode() {
    for (Node* n = headNode; n;) {
      Node* next = n->nextNode;
      delete n;
      n = next;
    }
  }

  int Count() const { return count; }
  Node* Head() const { return headNode; }

  void Add2Head(K key, V value) {
    Node* n = new Node(std::move(key), std::move(value));
    n->nextNode = headNode;
    if (headNode) headNode->lastNode = n;
    headNode = n;
    ++count;
  }
  // Walks from the head to the last node, so the cost grows with the length of the list.
  void Add2End(K key, V value) {
    Node* n = new Node(std::move(key), std::move(value));
    if (!headNode) {
      headNode = n;
    } else {
      Node* last = headNode;
      while (last->nextNode) last = last->nextNode;
      last->nextNode = n;
      n->lastNode = last;
      endNode = n;
    }
    ++count;
  }
  Node* FindNode(const K& key) const {
    for (Node* n = headNode; n; n = n->nextNode)
      if (n->key == key) return n;
    return nullptr;
  }
  void Update(const K& key, V value) {
    if (Node* n = FindNode(key)) n->value = std::move(value);
  }
  // An unknown key changes nothing. The neighbours are joined before the node is deleted.
  void Remove(const K& key) {
    Node* n = FindNode(key);
    if (!n) return;
    if (n->lastNode) n->lastNode->nextNode = n->nextNode;
    if (n->nextNode) n->nextNode->lastNode = n->lastNode;
    if (n == headNode) headNode = n->nextNode;
    if (n == endNode) endNode = n->lastNode;
    delete n;
    --count;
  }
  // Visits the nodes from the head; stops after the first call that answers false.
  void Foreach(const std::function<bool(Node*)>& func) {
    for (Node* n = headNode; n;) {
      // Read before the call, so func may remove the node it is given, but not the one after it.
      Node* next = n->nextNode;
      if (!func(n)) return;
      n = next;
    }
  }

 private:
  int count = 0;
  Node* headNode = nullptr;
  Node* endNode = nullptr;
};
