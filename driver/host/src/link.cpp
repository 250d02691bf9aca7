// SPDX-License-Identifier: GPL-2.0-only
// Link kinds and the netlink new-link and delete-link requests.
#include "state.h"

#include <linux/etherdevice.h>
#include <linux/rtnetlink.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Keeps the list of link kinds and turns new-link and delete-link requests into device creation
// and removal. A new-link request looks up its kind, loads the module if the kind is absent, looks
// again under the routing-netlink lock, and then validates, allocates and registers the device.
// Removing a kind first removes its devices, since they point at its operations. This lookup
// compares kind names exactly and returns null when none matches.
rtnl_link_ops *find_kind(const char *kind)
{
    for (rtnl_link_ops *ops : host_link_kinds())
        if (std::strcmp(ops->kind, kind) == 0)
            return ops;
    return nullptr;
}

// A request for a kind nobody registered loads the module that has its alias.
void request_module_for(const char *kind)
{
    // Has the form MODULE_ALIAS_RTNL_LINK produces: kind "foo" gives "rtnl-link-foo".
    std::string wanted = std::string("rtnl-link-") + kind;
    for (int i = 0; const char *alias = host_modinfo("alias", i); i++)
        if (wanted == alias && !host_module_loaded()) {
            // The result is not needed here, because the caller looks the kind up again and
            // reports -EOPNOTSUPP if it is still absent.
            host_module_load(nullptr);
            return;
        }
}

// The attribute as it arrives in a request: header, then the payload.
struct AddressAttribute {
    nlattr header;
    // Follows the 4-byte header without padding, which is where nla_data looks for it.
    unsigned char payload[MAX_ADDR_LEN];
};

int create_link(const host_link_request *req, rtnl_link_ops *ops)
{
    AddressAttribute address{};
    // Indexed by attribute type; a null entry means the request did not carry that attribute.
    nlattr *tb[IFLA_MAX + 1] = {};
    if (req->address) {
        if (req->address_len < 0 || req->address_len > MAX_ADDR_LEN)
            return -EINVAL;
        // The length includes the header: a 6-byte address gives 10, and nla_len turns that back
        // into 6.
        address.header.nla_len = static_cast<u16>(NLA_HDRLEN + req->address_len);
        address.header.nla_type = IFLA_ADDRESS;
        std::memcpy(address.payload, req->address, req->address_len);
        tb[IFLA_ADDRESS] = &address.header;
    }
    netlink_ext_ack extack{};
    // Validation comes before allocation, so a refusal leaves nothing to release.
    if (ops->validate) {
        int err = ops->validate(tb, nullptr, &extack);
        if (err)
            return err;
    }
    std::string name = req->ifname ? req->ifname : std::string(ops->kind) + "%d";
    net_device *dev = alloc_netdev_mqs(static_cast<int>(ops->priv_size), name.c_str(),
                                       req->ifname ? NET_NAME_USER : NET_NAME_ENUM,
                                       ops->setup, 1, 1);
    if (!dev)
        return -ENOMEM;
    dev->rtnl_link_ops = ops;
    if (req->address) {
        // Done after the setup callback has run inside the allocation, so the requested address
        // replaces one chosen there.
        __dev_addr_set(dev, req->address, req->address_len);
        dev->addr_assign_type = NET_ADDR_SET;
    }
    int err = register_netdevice(dev);
    // A failed registration leaves the device with its caller, which must free it.
    if (err)
        free_netdev(dev);
    return err;
}

}  // namespace

extern "C" {

int rtnl_link_register(struct rtnl_link_ops *ops)
{
    int err = host_injections().link_register_err;
    // The injected error is used up by one call, so the next registration proceeds normally.
    host_injections().link_register_err = 0;
    if (err)
        return err;
    rtnl_lock();
    if (find_kind(ops->kind))
        err = -EEXIST;
    else
        host_link_kinds().push_back(ops);
    rtnl_unlock();
    return err;
}

// Deletes every device of the kind, then the kind.
void rtnl_link_unregister(struct rtnl_link_ops *ops)
{
    rtnl_lock();
    auto &devices = host_devices();
    // Walks backwards because unregistering erases the entry from this same vector; only entries
    // already visited move.
    for (size_t i = devices.size(); i-- > 0;)
        if (devices[i]->rtnl_link_ops == ops)
            host_unregister_netdevice(devices[i]);
    auto &kinds = host_link_kinds();
    if (std::find(kinds.begin(), kinds.end(), ops) == kinds.end())
        host_misuse(std::string("rtnl_link_unregister of unknown kind ") + ops->kind);
    kinds.erase(std::remove(kinds.begin(), kinds.end(), ops), kinds.end());
    rtnl_unlock();
}

int host_rtnl_newlink(const struct host_link_request *req)
{
    // Done before taking the lock, because a module that registers its kind while loading takes
    // that lock itself.
    if (!find_kind(req->kind))
        request_module_for(req->kind);
    rtnl_lock();
    rtnl_link_ops *ops = find_kind(req->kind);
    int err = -EOPNOTSUPP;
    if (ops && req->ifname && host_device_by_name(req->ifname))
        err = -EEXIST;
    else if (ops)
        err = create_link(req, ops);
    rtnl_unlock();
    return err;
}

int host_rtnl_dellink(const char *ifname)
{
    rtnl_lock();
    net_device *dev = host_device_by_name(ifname);
    int err = 0;
    if (!dev)
        err = -ENODEV;
    else if (!dev->rtnl_link_ops)
        err = -EOPNOTSUPP;
    else
        host_unregister_netdevice(dev);
    rtnl_unlock();
    return err;
}

const struct rtnl_link_ops *host_link_kind(const char *kind)
{
    rtnl_lock();
    const rtnl_link_ops *ops = find_kind(kind);
    rtnl_unlock();
    return ops;
}

}  // extern "C"
