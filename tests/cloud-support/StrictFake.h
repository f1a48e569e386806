#pragma once
// What the strict fakes of the OAuth providers share: one lock over their
// records, a count of the requests they saw, handlers whose failed checks
// become refusals with the reason recorded, and a fault switch per step.
#include "FakeRequestParsing.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace cloudtest {

// How a step (a request path) misbehaves.
enum class FakeFault {
    None,
    Stall,              // the request is held unanswered until ReleaseStalls
    DropAfterStoring,   // the request is carried out, then the connection closes without an answer
    BreakAfterStatus,   // the request is carried out, "200 OK" is sent, then the connection closes mid-answer
    HoldAfterStoring,   // the request is carried out, its answer held until ReleaseStalls
    SuccessErrorBody,   // 200 with {"error":...}; nothing is done
    SuccessHtmlBody,    // 200 with an HTML error page; nothing is done
    RefuseWithMarkup,   // 400 with a body of HTML that looks like success (MarkupBody)
    Decline,            // an authorisation page: the user declines
};

// Thrown by a check that refuses with another status than its handler's:
// a malformed request among ones whose signature is refused with 401.
class RefusedWith : public std::runtime_error {
public:
    RefusedWith(int status, const std::string& why) : std::runtime_error(why), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

// The body of RefuseWithMarkup: green success words, a link and a local picture.
extern const char* const MarkupBody;

class StrictFake {
public:
    void SetFault(const std::string& path, FakeFault fault);
    // A request waits in a Stall or HoldAfterStoring fault.
    bool Stalled() const;
    // Lets stalled requests go on; every fake calls it before its server stops.
    void ReleaseStalls();

    std::vector<std::string> Refusals() const
    {
        std::lock_guard lock(mutex_);
        return refusals_;
    }
    int RequestCount() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

protected:
    mutable std::mutex mutex_;

    FakeFault Fault(const std::string& path) const;

    // A handler running `check` under the lock; a std::exception it throws answers
    // `status` (or a RefusedWith's own) with the reason as the body, and is recorded.
    template <typename Check>
    httplib::Server::Handler Checked(int status, Check check)
    {
        return [this, status, check](const httplib::Request& request, httplib::Response& response) {
            const FakeFault fault = Fault(request.path);
            if (fault == FakeFault::Stall)
                WaitWhileStalled();
            {
                std::lock_guard lock(mutex_);
                ++requests_;
                if (AnswerInstead(fault, response))
                    return;
                try {
                    check(request, response);
                } catch (const std::exception& error) {
                    refusals_.push_back(request.path + ": " + error.what());
                    const auto* refused = dynamic_cast<const RefusedWith*>(&error);
                    response.status = refused ? refused->Status() : status;
                    response.set_content(error.what(), "text/plain");
                    return;
                }
            }
            AfterCarryingOut(fault, request, response);
        };
    }
    // The same for a multipart/form-data request, its parts read in order. (The
    // server library parses such bodies itself and hands out no raw body.)
    template <typename Check>
    httplib::Server::HandlerWithContentReader CheckedFormData(int status, Check check)
    {
        return [this, status, check](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
            std::vector<MultipartPart> parts;
            if (request.is_multipart_form_data())
                reader(
                    [&parts](const httplib::MultipartFormData& header) {
                        parts.push_back({{{"content-type", header.content_type}}, header.name, header.filename, {}});
                        return true;
                    },
                    [&parts](const char* data, std::size_t size) {
                        parts.back().content.append(data, size);
                        return true;
                    });
            Checked(status, [&](const httplib::Request& r, httplib::Response& out) {
                if (!r.is_multipart_form_data())
                    throw std::runtime_error("not multipart/form-data");
                check(r, out, parts);
            })(request, response);
        };
    }
    std::string NewToken(const std::string& kind) { return kind + "-" + std::to_string(++serial_); }
    // Records a request to a path the fake does not serve among the refusals.
    void RecordUnknownRequests(httplib::Server& routes);

private:
    struct Faults {
        mutable std::mutex mutex;
        std::condition_variable released;
        std::map<std::string, FakeFault> byPath;
        int stalled = 0;
        int releases = 0;  // a stalled request waits for the next release
    };
    mutable Faults faults_;  // apart from mutex_, which a stalled request must not hold

    void WaitWhileStalled();
    // Answers for the faults that replace the step; false for the others.
    static bool AnswerInstead(FakeFault fault, httplib::Response& response);
    // What a fault does once the request was carried out (outside the lock,
    // so the records can be read while an answer is held).
    void AfterCarryingOut(FakeFault fault, const httplib::Request& request, httplib::Response& response);
    // Closes the request's connection at once, so no answer reaches the client.
    static void DropConnection(const httplib::Request& request);

    std::vector<std::string> refusals_;
    int requests_ = 0;
    int serial_ = 0;
};

}  // namespace cloudtest
