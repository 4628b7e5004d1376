/*
 * Carries one HTTP request through libcurl, from the caller's settings to a final result. The
 * setters fill fields until Send locks them and hands the request to Net; Prepare then turns those
 * fields into a curl handle. While the transfer runs, curl calls OnHeader, OnWrite and OnProgress,
 * which store the answer and, to stop it, set a flag and return a refusing value. Finish reads
 * those flags with curl's code and picks the result; failures go through Fail, which also discards
 * a partial download. The handle, its header list and its error buffer live until ReleaseTransfer.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/net/Net.h"

namespace engine::net {
namespace {

// The casts matter: tolower is undefined for negative values, which a plain char above 127 can be.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Strips line ends only at the back, where curl's header lines carry their CR LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Short fixed texts, because callers log them and send them on to analytics; the transport's
// wording, which names addresses and byte counts, goes to ErrorDetail().
std::string NetworkErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return "Unable to complete SSL connection";
    case CURLE_GOT_NOTHING: return "Received no data in response";
    case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
    case CURLE_URL_MALFORMAT: return "Malformed URL";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
    case CURLE_SEND_ERROR: return "Failed to transmit data";
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return "Failed to receive data";
    // Other codes get curl's own generic text for the code, which is fixed too and holds no
    // address.
    default: return curl_easy_strerror(code);
  }
}

// Loopback never goes through a proxy: the stand-in servers live there, and a proxy taken from
// the environment would not reach them.
std::string NoProxyList() {
  std::string list = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    if (const char* v = std::getenv(name); v && *v) {
      list += ',';
      list += v;
      break;
    }
  }
  return list;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(Token{}, std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<uint8_t> body, std::string contentType) {
  auto r = std::make_shared<WebRequest>(Token{}, std::move(url), "POST");
  r->SetUploadData(std::move(body));
  // Without a content type no header is stored, and Prepare falls back to
  // application/octet-stream.
  if (!contentType.empty()) r->SetRequestHeader("Content-Type", contentType);
  return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
  return Post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()), std::move(contentType));
}

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
  return std::make_shared<WebRequest>(Token{}, std::move(url), std::move(method));
}

// The constructor is public because make_shared must reach it; the private Token keeps callers on
// the factories, which Send relies on for shared_from_this.
WebRequest::WebRequest(Token, std::string url, std::string method) : url_(std::move(url)), method_(std::move(method)) {}

// The curl handle goes first, so no callback can run once the file is closed. A partial download
// is deleted; a stored one stays, because its temporary path was cleared after the rename.
WebRequest::~WebRequest() {
  ReleaseTransfer();
  CloseDownloadFile(false);
}

bool WebRequest::CheckNotSent(const char* what) const {
  // IsDone covers a request aborted before it was sent: sent_ is still false, but its outcome is
  // settled.
  if (!sent_ && !IsDone()) return true;
  Debug::LogWarning(std::string("WebRequest: ") + what + " ignored after the request was sent: " + url_);
  return false;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  if (!CheckNotSent("SetRequestHeader")) return;
  // A line break would end the header early and start another one, and a colon would end the name.
  // Colons in the value are fine.
  if (name.empty() || name.find_first_of(":\r\n") != std::string_view::npos ||
      value.find_first_of("\r\n") != std::string_view::npos) {
    Debug::LogError("WebRequest: invalid header name or value for " + std::string(name));
    return;
  }
  for (auto& h : requestHeaders_) {
    if (SameName(h.first, name)) {
      // Replacing in place keeps the header's position and the spelling of its name from the first
      // call.
      h.second.assign(value);
      return;
    }
  }
  requestHeaders_.emplace_back(std::string(name), std::string(value));
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
  for (const auto& h : requestHeaders_) {
    if (SameName(h.first, name)) return h.second;
  }
  return {};
}

void WebRequest::SetUploadData(std::vector<uint8_t> body) {
  if (!CheckNotSent("SetUploadData")) return;
  body_ = std::move(body);
  // Kept apart from body_.empty(), so that a PUT given an empty body still sends one of length
  // zero.
  hasBody_ = true;
}

void WebRequest::SetTimeout(int seconds) {
  if (!CheckNotSent("SetTimeout")) return;
  // Negative values become 0, which means no limit.
  timeoutSeconds_ = std::max(0, seconds);
}

void WebRequest::SetDownloadFile(std::string path) {
  if (!CheckNotSent("SetDownloadFile")) return;
  downloadPath_ = std::move(path);
}

void WebRequest::SetMaxDownloadBytes(uint64_t bytes) {
  if (!CheckNotSent("SetMaxDownloadBytes")) return;
  maxDownloadBytes_ = bytes;
}

void WebRequest::SetCertificateCheck(CertificateCheck check) {
  if (!CheckNotSent("SetCertificateCheck")) return;
  certificateCheck_ = std::move(check);
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
  // Searches from the back, so the last of several headers with the same name is found first.
  for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it) {
    if (SameName(it->first, name)) return it->second;
  }
  return {};
}

float WebRequest::UploadProgress() const {
  // With no bytes to send there is no fraction to report, so the value jumps from 0 to 1 at the
  // end.
  if (!hasBody_ || body_.empty()) return IsDone() ? 1.0f : 0.0f;
  // An HTTP answer counts as a full upload, whatever the last counter said. A failed transfer
  // falls through and keeps the fraction it reached.
  if (result_ == WebRequestResult::Success || result_ == WebRequestResult::ProtocolError) return 1.0f;
  return std::min(1.0f, static_cast<float>(uploaded_) / static_cast<float>(body_.size()));
}

float WebRequest::DownloadProgress() const {
  if (IsDone()) return 1.0f;
  // The total stays 0 until curl knows the size. With 250 of 1000 bytes received the result is
  // 0.25.
  if (downloadTotal_ <= 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(downloaded_) / static_cast<float>(downloadTotal_));
}

bool WebRequest::Send(Completion onDone) {
  if (sent_) {
    Debug::LogWarning("WebRequest: Send called twice for " + url_);
    return false;
  }
  // Set before Start, so the setters are already locked when the driver takes over. A second Send
  // returns above and drops its completion; the first one stays in place.
  sent_ = true;
  completion_ = std::move(onDone);
  return Net::Start(shared_from_this());
}

void WebRequest::Abort() {
  if (IsDone()) return;
  if (sent_) {
    // Cancel takes the request off the driver, after which the handle may be freed by
    // FinishAborted. A curl handle must not be cleaned up from inside its own callback, hence the
    // deferred path below.
    if (!Net::Cancel(*this)) {
      // Asked from inside a transfer callback: the transfer stops at its next callback.
      abortPending_ = true;
      return;
    }
  }
  FinishAborted();
}

void WebRequest::Dispose() {
  // Cleared before Abort, so that neither an immediate nor a deferred end finds a completion to
  // run. On a finished request this still drops a completion that has not run yet.
  completion_ = nullptr;
  Abort();
}

// Needs url_, body_ and the other settings to be final. On failure the result is already set
// through Fail, so the request counts as done.
void* WebRequest::Prepare() {
  CURL* e = curl_easy_init();
  if (!e) {
    Fail(WebRequestResult::ConnectionError, "Failed to start request", "curl_easy_init failed");
    return nullptr;
  }
  easy_ = e;
  // curl keeps this pointer and may write to it until the handle is cleaned up, so the buffer has
  // to outlive the handle. The zero in its first byte lets Finish tell that no message was
  // written.
  errorBuffer_ = new char[CURL_ERROR_SIZE];
  errorBuffer_[0] = '\0';

  // curl copies string options such as this one; the post body and the header list below are only
  // referenced.
  curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(this));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
  // Keeps curl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
  // Standard validation is always on; a CertificateCheck can only add to it.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds_));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "yelvo");
  curl_easy_setopt(e, CURLOPT_NOPROXY, NoProxyList().c_str());

  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, static_cast<void*>(this));
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, static_cast<void*>(this));
  // The progress callback is off by default. It feeds the counters and is also what stops an
  // aborted transfer while no data arrives.
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  using ProgressFn = int (*)(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  // curl needs a function with exactly its own curl_off_t parameters; OnProgress takes int64_t,
  // which can be a different type of the same size.
  ProgressFn progress = [](void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    return WebRequest::OnProgress(self, dlTotal, dlNow, ulTotal, ulNow);
  };
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, static_cast<void*>(this));

  if (method_ == "GET") {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (method_ == "HEAD") {
    // Sending HEAD as a custom method would leave curl waiting for a body that never comes.
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else if (method_ == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
  } else {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method_.c_str());
  }
  // A POST without a body needs this too, or curl would take the data from its read callback. For
  // a PUT, the custom method set above replaces the POST verb that these options imply.
  if (hasBody_ || method_ == "POST") {
    // The body stays in body_ for the life of the transfer; curl reads it in place.
    static const char kEmpty[] = "";
    // An empty vector may give a null pointer, which curl takes as "no post data set"; the empty
    // string avoids that.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.empty() ? kEmpty : reinterpret_cast<const char*>(body_.data()));
    // The explicit size lets the body contain zero bytes; without it curl would measure the data
    // as a C string.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
  }

  curl_slist* list = nullptr;
  // These let a header set by the caller win over the defaults added after the loop.
  bool hasContentType = false, hasExpect = false;
  for (const auto& [name, value] : requestHeaders_) {
    hasContentType = hasContentType || SameName(name, "Content-Type");
    hasExpect = hasExpect || SameName(name, "Expect");
    // "Name;" is curl's way to send a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // curl copies the text, so the temporary line may go at the end of each turn.
    list = curl_slist_append(list, line.c_str());
  }
  if ((hasBody_ || method_ == "POST") && !hasContentType) {
    // Otherwise curl would label the body as form data.
    list = curl_slist_append(list, "Content-Type: application/octet-stream");
  }
  // No "100 continue" round trip before larger bodies.
  if (!hasExpect) list = curl_slist_append(list, "Expect:");
  // curl does not copy the list, so it is kept here and freed only after the handle.
  headerList_ = list;
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

  if (certificateCheck_) {
    curl_easy_setopt(e, CURLOPT_CERTINFO, 1L);
    // The chain is reported only by a fresh handshake, so a checked request gets its own connection.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
  }
  return e;
}

// Returning fewer bytes than were offered makes curl stop with a write error. That code does not
// say why, so the flag set before each return tells Finish the reason.
size_t WebRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
  auto& r = *static_cast<WebRequest*>(self);
  const size_t n = size * count;
  if (r.abortPending_) return 0;
  // Subtracting instead of adding avoids overflow, and the first test keeps the subtraction from
  // wrapping. With a limit of 1000 and 900 received, a chunk of 100 passes (900 > 900 is false)
  // and one of 200 stops the transfer (900 > 800).
  if (r.maxDownloadBytes_ > 0 && (n > r.maxDownloadBytes_ || r.downloaded_ > r.maxDownloadBytes_ - n)) {
    r.overLimit_ = true;
    return 0;
  }
  if (!r.downloadPath_.empty()) {
    // Opened at the first chunk, so a request that fails before any body arrives leaves the disk
    // alone.
    if (!r.downloadFile_) {
      // The temporary file sits in the target's own folder ("a.bin" is written as
      // "a.bin.download"), so the final rename stays within one directory.
      r.asidePath_ = r.downloadPath_ + ".download";
      std::error_code ec;
      auto parent = std::filesystem::path(r.downloadPath_).parent_path();
      // The error code is not looked at; if the folder is missing, the fopen below fails and
      // reports it.
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      r.downloadFile_ = std::fopen(r.asidePath_.c_str(), "wb");
      if (!r.downloadFile_) {
        r.writeFailed_ = true;
        return 0;
      }
    }
    if (n > 0 && std::fwrite(data, 1, n, r.downloadFile_) != n) {
      r.writeFailed_ = true;
      return 0;
    }
  } else {
    r.data_.insert(r.data_.end(), data, data + n);
  }
  r.downloaded_ += n;
  return n;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto& r = *static_cast<WebRequest*>(self);
  const size_t n = size * count;
  if (r.abortPending_) return 0;
  if (r.certificateCheck_ && !r.certificateChecked_) {
    // Set before the check, so the caller's function runs once per request, on the first header
    // line and before any part of the answer is stored.
    r.certificateChecked_ = true;
    if (!r.CheckCertificates()) {
      r.certificateRefused_ = true;
      return 0;
    }
  }
  // curl's buffer has no terminating zero, so the length must come from n.
  std::string_view line(data, n);
  if (line.starts_with("HTTP/")) {
    // A new answer starts (after a redirect or an interim 100): only the last one's headers count.
    r.statusLine_ = std::string(Trim(line));
    r.responseHeaders_.clear();
    return n;
  }
  // Splits at the first colon only: "X-Time: 10:20" gives the value "10:20". The blank line that
  // ends the headers has no colon and is skipped.
  auto colon = line.find(':');
  if (colon != std::string_view::npos) {
    r.responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return n;
}

int WebRequest::OnProgress(void* self, int64_t dlTotal, int64_t, int64_t ulTotal, int64_t ulNow) {
  auto& r = *static_cast<WebRequest*>(self);
  r.downloadTotal_ = dlTotal;
  r.uploadTotal_ = ulTotal;
  r.uploaded_ = static_cast<uint64_t>(std::max<int64_t>(0, ulNow));
  // A non-zero return makes curl end the transfer; Finish then sees abortPending_ and reports an
  // abort.
  return r.abortPending_ ? 1 : 0;
}

// Turns curl's "Key:value" lines into ServerCertificate entries and asks the caller's function
// about them. When curl reports no certificates, a URL that begins with "https:" is refused and
// other URLs pass.
bool WebRequest::CheckCertificates() {
  curl_certinfo* info = nullptr;
  if (curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_CERTINFO, &info) != CURLE_OK || !info ||
      info->num_of_certs <= 0) {
    // Plain HTTP has no chain to check.
    return url_.rfind("https:", 0) != 0;
  }
  std::vector<ServerCertificate> chain;
  for (int i = 0; i < info->num_of_certs; ++i) {
    ServerCertificate c;
    for (curl_slist* s = info->certinfo[i]; s; s = s->next) {
      std::string_view field(s->data);
      auto colon = field.find(':');
      if (colon == std::string_view::npos) continue;
      auto key = field.substr(0, colon);
      auto value = std::string(field.substr(colon + 1));
      if (key == "Subject") c.subject = value;
      else if (key == "Issuer") c.issuer = value;
      else if (key == "Cert") c.pem = value;
    }
    chain.push_back(std::move(c));
  }
  // An exception must not travel through curl's C code, so it is caught here and counts as a
  // refusal.
  try {
    return certificateCheck_(chain);
  } catch (const std::exception& ex) {
    Debug::LogException(std::string("WebRequest: certificate check threw: ") + ex.what());
  } catch (...) {
    Debug::LogException("WebRequest: certificate check threw");
  }
  return false;
}

// Expects the handle to be alive, because the status, upload count and message are read from it
// before either outcome releases it.
void WebRequest::Finish(int curlCode) {
  const auto code = static_cast<CURLcode>(curlCode);
  auto* e = static_cast<CURL*>(easy_);
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &responseCode_);
  curl_off_t up = 0;
  if (curl_easy_getinfo(e, CURLINFO_SIZE_UPLOAD_T, &up) == CURLE_OK) uploaded_ = static_cast<uint64_t>(up);
  // Copied now, since Fail frees the buffer this text comes from.
  const std::string detail = errorBuffer_ && errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);

  // Tested first: an abort asked for in a callback wins even when the transfer still ended
  // normally.
  if (abortPending_) {
    FinishAborted();
    return;
  }
  if (code != CURLE_OK) {
    // Our own reasons come before curl's code, which for all three is just the write error caused
    // by the callback's return value.
    if (certificateRefused_) {
      Fail(WebRequestResult::ConnectionError, "Certificate rejected", "the certificate check refused the server's chain");
    } else if (overLimit_) {
      Fail(WebRequestResult::ConnectionError, "Download exceeds its size limit",
           "more than " + std::to_string(maxDownloadBytes_) + " bytes");
    } else if (writeFailed_) {
      Fail(WebRequestResult::DataProcessingError, "Failed to write downloaded data", "cannot write " + asidePath_);
    } else {
      timedOut_ = code == CURLE_OPERATION_TIMEDOUT;
      Fail(WebRequestResult::ConnectionError, NetworkErrorText(code), detail);
    }
    return;
  }
  // curl treats a 404 as a completed transfer, so the status is checked here. The body in data_
  // stays readable, while a download file is discarded by Fail.
  if (responseCode_ >= 400) {
    Fail(WebRequestResult::ProtocolError, statusLine_.empty() ? "HTTP/1.1 " + std::to_string(responseCode_) : statusLine_,
         {});
    return;
  }
  // The file takes its final name only now, after both the transfer and the status are known to be
  // good.
  if (!CloseDownloadFile(true)) {
    Fail(WebRequestResult::DataProcessingError, "Failed to write downloaded data", "cannot store " + downloadPath_);
    return;
  }
  result_ = WebRequestResult::Success;
  ReleaseTransfer();
}

void WebRequest::FinishAborted() {
  aborted_ = true;
  Fail(WebRequestResult::ConnectionError, "Request aborted", "aborted by the caller");
}

// The texts are taken by value, so a detail built from asidePath_ survives CloseDownloadFile
// clearing that path. This frees the handle and must therefore not be called from a curl callback.
void WebRequest::Fail(WebRequestResult result, std::string error, std::string detail) {
  result_ = result;
  error_ = std::move(error);
  errorDetail_ = std::move(detail);
  CloseDownloadFile(false);
  ReleaseTransfer();
}

bool WebRequest::CloseDownloadFile(bool keep) {
  if (downloadPath_.empty()) return true;
  bool ok = true;
  if (downloadFile_) {
    // Closing flushes buffered data, so a full disk may show up only here; it then counts as a
    // failed download.
    ok = std::fclose(downloadFile_) == 0;
    downloadFile_ = nullptr;
  }
  std::error_code ec;
  if (keep && ok) {
    if (asidePath_.empty()) {
      // An empty body never reached the write callback; the download is still an (empty) file.
      asidePath_ = downloadPath_ + ".download";
      auto parent = std::filesystem::path(downloadPath_).parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      std::FILE* f = std::fopen(asidePath_.c_str(), "wb");
      ok = f != nullptr && std::fclose(f) == 0;
    }
    if (ok) {
      // Replaces an existing file. If it fails, the old file stays and the temporary one is
      // removed below.
      std::filesystem::rename(asidePath_, downloadPath_, ec);
      ok = !ec;
    }
    if (ok) {
      // Cleared so that a later call, such as the destructor's, finds nothing to remove.
      asidePath_.clear();
      return true;
    }
  }
  if (!asidePath_.empty()) {
    std::filesystem::remove(asidePath_, ec);
    asidePath_.clear();
  }
  // Discarding counts as success; reaching this point with keep set means the file could not be
  // stored.
  return !keep;
}

// Can be called repeatedly, as each pointer is nulled after use. The handle goes first because it
// still refers to the header list and the error buffer.
void WebRequest::ReleaseTransfer() {
  if (easy_) {
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
  }
  if (headerList_) {
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
  }
  delete[] errorBuffer_;
  errorBuffer_ = nullptr;
}

void WebRequest::RunCompletion() {
  // Moved out before the call, so it runs at most once and whatever it captured is released on
  // return, even a pointer to this request. The explicit null is needed because a moved-from
  // std::function has no defined content.
  Completion done = std::move(completion_);
  completion_ = nullptr;
  if (!done) return;
  // A throwing completion is logged and goes no further, so it cannot disturb the caller.
  try {
    done(*this);
  } catch (const std::exception& ex) {
    Debug::LogException(std::string("WebRequest completion threw: ") + ex.what());
  } catch (...) {
    Debug::LogException("WebRequest completion threw");
  }
}

}  // namespace engine::net
