# Replies of the device, as the library parses them.
trellis_add_fuzz_target(device_reply trellis_protocol)
trellis_fuzz_target_reaches(device_reply GetDeviceRecord src/trellis/protocol/device_records.cpp)
# Requests and state files, as the simulated device parses them.
trellis_add_fuzz_target(devicesim_request skoldrin_sim_core)
trellis_fuzz_target_reaches(devicesim_request ProcessRequest tools/devicesim/sim_protocol.cpp)
