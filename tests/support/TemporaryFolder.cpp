/*
 * Makes a uniquely named folder under the system temporary directory, hands out paths inside it
 * for writing and reading whole files, and deletes the folder with its contents on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

TemporaryFolder::TemporaryFolder()
{
    const std::string pattern = (std::filesystem::temp_directory_path() / "vorna-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy of the
    // pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr)
    {
        throw std::runtime_error("cannot make a temporary folder");
    }
    myPath = name.data();
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(myPath, error);
}

std::string TemporaryFolder::write(const std::string& aName, const std::string& aContent) const
{
    const std::string path = pathOf(aName);
    std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
    file.write(aContent.data(), static_cast<std::streamsize>(aContent.size()));
    if (!file)
    {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string TemporaryFolder::read(const std::string& aName) const
{
    std::ifstream file(pathOf(aName), std::ios::in | std::ios::binary);
    // A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string TemporaryFolder::pathOf(const std::string& aName) const
{
    return myPath + "/" + aName;
}
