#pragma once

namespace boost::asio {
class io_context;
}

namespace platform {

// The platform layer's one I/O thread. Started on first use, stopped and joined at process exit.
class IoThread {
public:
    static boost::asio::io_context& Context();
};

}  // namespace platform
