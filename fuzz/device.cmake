# Replies of the device, as the library parses them.
trellis_add_fuzz_target(device_reply trellis_protocol)
# Requests and state files, as the simulated device parses them.
trellis_add_fuzz_target(devicesim_request skoldrin_sim_core)
