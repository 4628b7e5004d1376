#pragma once
// One HTTP request: set it up, Send it, and read its outcome once IsDone().
//
// Requests are made by the factories and held by shared_ptr. While a request is in flight the
// network driver (Net) holds it too, so a caller may drop its pointer and rely on the completion
// alone. The transfer advances only inside Net::Step() on the main thread, and the completion runs
// there as well — never from Send, Abort or another thread. Set-up calls after Send are ignored
// with a warning, because the transfer has already taken its copy.
//
// Outcome flags: IsNetworkError() covers everything that is not an HTTP answer (no connection,
// time-out, abort, a refused certificate, a failed write of the download file); IsHttpError() is
// an answer with status 400 or above. The body of an HTTP error is still readable.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

enum class WebRequestResult {
  InProgress,           // not sent yet, or still running
  Success,              // an answer below 400
  ConnectionError,      // no answer: resolve, connect, TLS, time-out, abort
  ProtocolError,        // an answer of 400 or above
  DataProcessingError,  // the answer could not be stored (download file)
};

// One certificate of the server's chain, leaf first, as the TLS layer reported it.
struct ServerCertificate {
  std::string subject;
  std::string issuer;
  std::string pem;  // the certificate itself, PEM text
};

// An extra check on top of the standard validation (which always runs and cannot be turned
// off): returning false refuses a chain the platform already accepted.
using CertificateCheck = std::function<bool(const std::vector<ServerCertificate>& chain)>;

namespace detail {
struct NetState;
}

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  struct Token {};

 public:
  using Completion = std::function<void(WebRequest&)>;
  using Header = std::pair<std::string, std::string>;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::vector<uint8_t> body, std::string contentType = {});
  static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType = {});
  // Any method ("PUT", "DELETE", "HEAD" …); a body may be added with SetUploadData.
  static std::shared_ptr<WebRequest> Create(std::string url, std::string method);

  WebRequest(Token, std::string url, std::string method);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // ---- set-up (before Send)
  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  // Replaces a header of the same name (names compare without case).
  void SetRequestHeader(std::string_view name, std::string_view value);
  // Empty when not set.
  std::string GetRequestHeader(std::string_view name) const;
  void SetUploadData(std::vector<uint8_t> body);
  // Whole seconds for the whole transfer; 0 means no limit.
  void SetTimeout(int seconds);
  int Timeout() const { return timeoutSeconds_; }
  // The body goes to this file instead of memory: written beside it under a temporary name and
  // renamed over it only when the request succeeds, so a failed download leaves the old file.
  void SetDownloadFile(std::string path);
  const std::string& DownloadFile() const { return downloadPath_; }
  // A body longer than this many bytes stops the transfer as a network error ("Download exceeds its
  // size limit"); nothing of it is kept. 0 means no limit.
  void SetMaxDownloadBytes(uint64_t bytes);
  uint64_t MaxDownloadBytes() const { return maxDownloadBytes_; }
  // The body went past the limit set with SetMaxDownloadBytes.
  bool IsOverSizeLimit() const { return overLimit_; }
  void SetCertificateCheck(CertificateCheck check);

  // ---- running
  // Starts the transfer; the completion (optional) runs once from Net::Step when it ends, aborted
  // or not. Returns false (and logs) when the request was already sent or could not start; a
  // request that could not start still completes with a network error.
  bool Send(Completion onDone = {});
  // Stops the transfer; the request ends as a network error "Request aborted" and its
  // completion runs at the next Step. No effect once done.
  void Abort();
  // Abort without the completion: for owners that are going away.
  void Dispose();

  // ---- outcome
  bool IsSent() const { return sent_; }
  bool IsDone() const { return result_ != WebRequestResult::InProgress; }
  WebRequestResult Result() const { return result_; }
  bool IsNetworkError() const {
    return result_ == WebRequestResult::ConnectionError || result_ == WebRequestResult::DataProcessingError;
  }
  bool IsHttpError() const { return result_ == WebRequestResult::ProtocolError; }
  bool IsTimeout() const { return timedOut_; }
  bool IsAborted() const { return aborted_; }
  // Empty on success; "HTTP/1.1 404 Not Found" for an HTTP error; a short fixed text for a
  // network error ("Request timeout", "Cannot connect to destination host" …).
  const std::string& Error() const { return error_; }
  // The transport's own wording of a network error, for logs.
  const std::string& ErrorDetail() const { return errorDetail_; }
  // 0 until an answer arrived.
  long ResponseCode() const { return responseCode_; }
  // Headers of the final answer in arrival order; GetResponseHeader ignores case and returns
  // the last one of that name, or empty.
  const std::vector<Header>& ResponseHeaders() const { return responseHeaders_; }
  std::string GetResponseHeader(std::string_view name) const;

  // 0..1; exact when the size is known, otherwise 0 until done and 1 after.
  float UploadProgress() const;
  float DownloadProgress() const;
  uint64_t UploadedBytes() const { return uploaded_; }
  uint64_t DownloadedBytes() const { return downloaded_; }

  // The body kept in memory (empty for a download to a file).
  const std::vector<uint8_t>& Data() const { return data_; }
  std::string Text() const { return std::string(data_.begin(), data_.end()); }

 private:
  friend class Net;
  friend struct detail::NetState;

  bool CheckNotSent(const char* what) const;
  void* Prepare();  // builds the transfer handle; null on failure (error set)
  void Finish(int curlCode);
  void FinishAborted();
  void Fail(WebRequestResult result, std::string error, std::string detail);
  // Closes the file being downloaded: keep renames it into place (false when that fails),
  // otherwise it is removed.
  bool CloseDownloadFile(bool keep);
  void ReleaseTransfer();
  void RunCompletion();

  static size_t OnWrite(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  static int OnProgress(void* self, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow);
  bool CheckCertificates();

  std::string url_;
  std::string method_;
  std::vector<Header> requestHeaders_;
  std::vector<uint8_t> body_;
  bool hasBody_ = false;
  int timeoutSeconds_ = 0;
  std::string downloadPath_;
  CertificateCheck certificateCheck_;
  Completion completion_;

  void* easy_ = nullptr;        // CURL*
  void* headerList_ = nullptr;  // curl_slist*
  char* errorBuffer_ = nullptr;
  std::FILE* downloadFile_ = nullptr;
  std::string asidePath_;

  bool sent_ = false;
  bool aborted_ = false;
  bool abortPending_ = false;
  bool timedOut_ = false;
  bool writeFailed_ = false;
  bool overLimit_ = false;
  uint64_t maxDownloadBytes_ = 0;
  bool certificateRefused_ = false;
  bool certificateChecked_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  std::string errorDetail_;
  long responseCode_ = 0;
  std::string statusLine_;
  std::vector<Header> responseHeaders_;
  std::vector<uint8_t> data_;
  uint64_t downloaded_ = 0;
  uint64_t uploaded_ = 0;
  int64_t downloadTotal_ = 0;
  int64_t uploadTotal_ = 0;
};

}  // namespace engine::net
