# Replies of the device, as the library parses them.
trellis_add_fuzz_target(device_reply trellis_protocol)
trellis_fuzz_target_reaches(device_reply GetDeviceRecord src/trellis/protocol/device_records.cpp)
# Requests and state files, as the simulated device parses them.
trellis_add_fuzz_target(devicesim_request skoldrin_sim_core)
trellis_fuzz_target_reaches(devicesim_request ProcessRequest tools/devicesim/sim_protocol.cpp)
# A read, an edit and a write of the device's book, as the editor and as
# the command make them: the library's device jobs against the simulated
# device's handling of every command block, its state and faults in memory.
trellis_add_fuzz_target(device_exchange trellis_device skoldrin_sim_core)
# The command's decision which lists a write takes from the JSON.
target_sources(fuzz_device_exchange PRIVATE ${PROJECT_SOURCE_DIR}/tools/cli/device_write_plan.cpp)
target_include_directories(fuzz_device_exchange PRIVATE ${PROJECT_SOURCE_DIR}/tools/cli)
trellis_fuzz_target_reaches(device_exchange RunUpdate src/trellis/device/device_jobs.cpp)
