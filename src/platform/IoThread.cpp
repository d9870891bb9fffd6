#include "platform/IoThread.h"

#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace platform {

namespace {

struct Runner {
    boost::asio::io_context context{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work =
        boost::asio::make_work_guard(context);
    std::thread thread{[this] { context.run(); }};

    ~Runner() {
        work.reset();
        context.stop();
        if (thread.joinable()) thread.join();
    }
};

}  // namespace

boost::asio::io_context& IoThread::Context() {
    static Runner runner;
    return runner.context;
}

}  // namespace platform
