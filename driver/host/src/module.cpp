// SPDX-License-Identifier: GPL-2.0-only
// Module loading: parameters, module information and the entry points.
#include "state.h"

#include <linux/module.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Imitates loading and unloading of a kernel module within one process. Constructors register
// parameters and module information at process start, and each parameter's initial bytes are saved
// then. A load puts those bytes back, applies the arguments and calls the module's init function;
// only a zero result marks the module as loaded. The loaded flag also guards against a second load
// and against an unload without a load.
struct ParamRecord {
    const kernel_param *param;
    std::vector<unsigned char> default_value;  // as in a fresh module image
};

std::vector<ParamRecord> &params()
{
    // A local static is built on first use, so constructors in other source files can register
    // records before this file's own globals would be ready.
    static std::vector<ParamRecord> records;
    return records;
}

std::vector<std::string> &modinfo()
{
    static std::vector<std::string> strings;
    return strings;
}

bool loaded = false;

ParamRecord *find_param(const std::string &name)
{
    for (ParamRecord &record : params())
        if (name == record.param->name)
            return &record;
    return nullptr;
}

void restore_defaults()
{
    for (ParamRecord &record : params())
        std::memcpy(record.param->arg, record.default_value.data(),
                    record.default_value.size());
}

// Applies "name=value" words; unknown names and bad values refuse the load.
int apply_args(const char *args)
{
    std::istringstream words(args ? args : "");
    std::string word;
    while (words >> word) {
        size_t equals = word.find('=');
        std::string name = word.substr(0, equals);
        // A word without "=" passes an empty value, which param_set_int refuses.
        std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
        ParamRecord *record = find_param(name);
        if (!record)
            return -ENOENT;
        int err = record->param->ops->set(value.c_str(), record->param);
        // Parameters set by earlier words keep their new values until the next restore.
        if (err)
            return err;
    }
    return 0;
}

int param_set_int(const char *val, const kernel_param *kp)
{
    char *end = nullptr;
    // Cleared because strtol sets errno on overflow but does not reset it on success.
    errno = 0;
    // Base 0 accepts prefixes: "0x10" is 16 and "010" is 8.
    long value = std::strtol(val, &end, 0);
    if (end == val || *end != '\0' || errno || value < INT_MIN || value > INT_MAX)
        return -EINVAL;
    *static_cast<int *>(kp->arg) = static_cast<int>(value);
    return 0;
}

}  // namespace

// Forgets a loaded module without calling its exit function.
void host_clear_module()
{
    loaded = false;
    restore_defaults();
}

extern "C" {

const struct kernel_param_ops param_ops_int = {param_set_int, "int"};

void host_register_param(const struct kernel_param *kp)
{
    // Copies the variable's bytes before any argument is applied; this copy is what later loads
    // start from.
    const auto *bytes = static_cast<const unsigned char *>(kp->arg);
    params().push_back({kp, std::vector<unsigned char>(bytes, bytes + kp->size)});
    modinfo().push_back(std::string("parmtype=") + kp->name + ":" + kp->ops->type_name);
}

void host_register_modinfo(const char *tag_and_value)
{
    modinfo().push_back(tag_and_value);
}

int host_module_load(const char *args)
{
    if (loaded)
        return -EEXIST;
    // Needed on each load, since the variables keep whatever the previous load or the module wrote
    // to them.
    restore_defaults();
    int err = apply_args(args);
    if (err)
        return err;
    err = host_module_init();
    loaded = err == 0;
    return err;
}

void host_module_unload(void)
{
    if (!loaded) {
        host_misuse("unload of a module that is not loaded");
        return;
    }
    // The module still counts as loaded while its exit function runs.
    host_module_exit();
    loaded = false;
}

bool host_module_loaded(void)
{
    return loaded;
}

const char *host_modinfo(const char *tag, int nth)
{
    std::string prefix = std::string(tag) + "=";
    for (const std::string &entry : modinfo())
        if (entry.compare(0, prefix.size(), prefix) == 0 && nth-- == 0)
            return entry.c_str() + prefix.size();
    return nullptr;
}

const struct kernel_param *host_module_param(const char *name)
{
    ParamRecord *record = find_param(name);
    return record ? record->param : nullptr;
}

}  // extern "C"
