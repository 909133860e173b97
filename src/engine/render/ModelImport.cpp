/*
 * Turns the bytes of a .glb file into a Model. Load hands them to an Importer, which parses them
 * and then walks the scene: bones first, then meshes, then clips. That order matters, because
 * skins and animation channels refer to nodes, and the map from node to bone must be full before
 * they are read. Geometry, joints and keys all pass through Read, which checks an accessor's range
 * and widens its elements to Vec4. Whatever goes wrong is thrown and leaves Load as a FatalError.
 */
#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>

#include "engine/assets/Cache.h"
#include "engine/render/Model.h"
#include "engine/scene/Faults.h"

// glTF is right-handed, so everything is mirrored in x on the way in. The game's cameras are mirrored likewise, which
// leaves the triangles' winding as it is.
namespace engine {
namespace {

// Vertex colours are linear in glTF and are stored as on screen: 0.5 becomes 0.73, which is kept
// as the byte 186.
constexpr float kGamma = 2.2f;
constexpr float kStripWidth = 4;
/// How far limbs may reach out of the box of the rest pose, as a share of its longest half side.
constexpr float kReach = 0.7f;
const Vec4 kMirrorPoint{-1, 1, 1, 1};
// In the order x, y, z, w. Mirroring in x keeps a turn about the x axis and reverses those about y
// and z.
const Vec4 kMirrorRotation{1, -1, -1, 1};

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied rather than cast, since the bytes need not be aligned for T.
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
    default: throw std::runtime_error("an accessor has an unknown type");
  }
}

BonePose RestPose(const tinygltf::Node& node) {
  // A bone's pose keeps position, rotation and scale apart, and clips replace them one by one, so
  // a ready-made matrix is refused.
  if (!node.matrix.empty()) throw std::runtime_error("the node " + node.name + " is placed by a matrix");
  BonePose pose;
  // A part that the node leaves out is an empty vector here, and the pose keeps its default. The
  // file stores a rotation as x, y, z, w, while Quat takes w first.
  if (const auto& t = node.translation; t.size() == 3) pose.position = Vec3(-t[0], t[1], t[2]);
  if (const auto& r = node.rotation; r.size() == 4) pose.rotation = Quat(r[3], r[0], -r[1], -r[2]);
  if (const auto& s = node.scale; s.size() == 3) pose.scale = Vec3(s[0], s[1], s[2]);
  return pose;
}

/// Sorts the triangles into strips, so that the verges of a road can be left out where they are off the screen.
void CutIntoStrips(Mesh& mesh) {
  // The map is ordered by column, which puts the strips from left to right.
  std::map<int, std::vector<std::uint16_t>> strips;
  for (auto corner = mesh.indices.begin(); mesh.indices.end() - corner >= 3; corner += 3) {
    float x = 0;
    for (int k = 0; k < 3; ++k) x += mesh.vertices[corner[k]].position.x / 3;
    // The triangle's centre decides, and the triangle stays whole: a centre at x = 5 gives 5 / 4 =
    // 1.25, so column 1. Bounds of neighbouring strips can therefore overlap.
    auto& strip = strips[RoundToInt(x / kStripWidth)];
    strip.insert(strip.end(), corner, corner + 3);
  }
  mesh.indices.clear();
  for (const auto& [column, indices] : strips) {
    Mesh::Strip strip{static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size())};
    for (const std::uint16_t index : indices) strip.bounds.TakeIn(mesh.vertices[index].position);
    mesh.strips.push_back(strip);
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
  }
}

// Weights of 0.1, 0.6, 0 and 0.3 give the order 1, 3, 0, 2. Mesh::Skin relies on this, both to
// stop at the first zero and to take the normal's joint from the front.
Influence StrongestFirst(Vec4 joints, Vec4 weights, std::size_t jointCount) {
  std::array order{0, 1, 2, 3};
  std::ranges::sort(order, std::greater(), [&](int k) { return weights[k]; });
  Influence influence{};
  for (int k = 0; k < 4; ++k) {
    // All four joints are checked, even those without weight. The cap of 256 is what a byte can
    // number, and the negated test also turns away NaN.
    if (!(joints[k] >= 0 && joints[k] < static_cast<float>(std::min<std::size_t>(jointCount, 256)))) {
      throw std::runtime_error("a vertex names a joint that is not there");
    }
  }
  for (int k = 0; k < 4; ++k) {
    influence.joints[k] = static_cast<std::uint8_t>(joints[order[k]]);
    influence.weights[k] = weights[order[k]];
  }
  return influence;
}

class Importer {
 public:
  explicit Importer(const std::string& contents) {
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file_, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(contents.data()),
                                                   static_cast<unsigned>(contents.size()))) {
      throw std::runtime_error(error.substr(0, error.find('\n')));
    }
  }

  // Can be called only once, as the model is moved out at the end. A file without a default scene
  // has -1 there and gets its first scene.
  Model Import() {
    for (const int root : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddBone(root, Skeleton::kNoBone);
    const std::vector<Mat4> places = model_.skeleton.Place(model_.skeleton.rest);
    for (const auto& [node, bone] : bones_) {
      if (file_.nodes[node].mesh >= 0) AddMesh(file_.nodes[node], places[bone]);
    }
    for (const tinygltf::Animation& animation : file_.animations) AddClip(animation);
    return std::move(model_);
  }

 private:
  /// An accessor's elements, padded with zeros. A matrix takes four.
  std::vector<Vec4> Read(int index) const {
    // What a file leaves out has the index -1, which `at` turns into an exception, so absent
    // accessors and buffer views end here.
    const tinygltf::Accessor& accessor = file_.accessors.at(index);
    const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = file_.buffers.at(view.buffer).data;
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own size, not a whole stride: three packed Vec3 of floats
    // end at 2 * 12 + 12 = 36 bytes. Refusing a count of zero keeps `count - 1` from wrapping, and
    // means that callers get at least one value.
    if (stride <= 0 || accessor.count == 0 || accessor.count > bytes.size() || start > bytes.size() ||
        start + (accessor.count - 1) * stride + width * size > bytes.size()) {
      throw std::runtime_error("an accessor reaches outside its buffer");
    }
    // Up to four components fit one Vec4. A 4x4 matrix has 16 and takes four, one per column: its
    // component 6 lands in column 1, row 2.
    const int columns = (width + 3) / 4;
    std::vector<Vec4> values(accessor.count * columns, Vec4(0));
    for (std::size_t i = 0; i < accessor.count; ++i) {
      for (int k = 0; k < width; ++k) {
        values[i * columns + k / 4][k % 4] = ReadNumber(accessor, &bytes[start + i * stride + k * size]);
      }
    }
    return values;
  }

  std::vector<Vec4> Read(const tinygltf::Primitive& primitive, const std::string& attribute) const {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) throw std::runtime_error("a mesh has no " + attribute);
    return Read(found->second);
  }

  void AddBone(int node, int parent) {
    // The bone's number is its place in the skeleton's lists, so `bones_`, `bones` and `rest` must
    // grow together. Parents come before their children.
    const int bone = static_cast<int>(bones_.size());
    // This also stops a loop of nodes, which would otherwise recurse without end.
    if (!bones_.emplace(node, bone).second) throw std::runtime_error("a node has two parents");
    model_.skeleton.bones.push_back({file_.nodes.at(node).name, parent});
    model_.skeleton.rest.push_back(RestPose(file_.nodes[node]));
    for (const int child : file_.nodes[node].children) AddBone(child, bone);
  }

  void AddMesh(const tinygltf::Node& node, const Mat4& place) {
    Mesh& mesh = model_.meshes.emplace_back();
    if (node.skin >= 0) AddJoints(mesh, file_.skins.at(node.skin));
    for (const tinygltf::Primitive& primitive : file_.meshes.at(node.mesh).primitives) {
      // A skinned mesh ignores its node's own place, as glTF asks, because its joints alone move
      // it. Others are baked into model space.
      AddPrimitive(mesh, primitive, mesh.IsSkinned() ? Mat4(1) : place);
    }
    mesh.vertices.shrink_to_fit();
    if (!mesh.IsSkinned()) return CutIntoStrips(mesh);

    const Vec3 extents = mesh.bounds.Extents();
    const float reach = kReach * std::max({extents.x, extents.y, extents.z});
    // Half sides of 0.5, 1 and 0.3 give a reach of 0.7, added on every side.
    mesh.bounds = {mesh.bounds.min - reach, mesh.bounds.max + reach};
    // One strip for everything, since the vertices move and a cut made in the rest pose would not
    // hold.
    mesh.strips.push_back({0, static_cast<int>(mesh.indices.size()), mesh.bounds});
  }

  void AddJoints(Mesh& mesh, const tinygltf::Skin& skin) const {
    const std::vector<Vec4> columns = Read(skin.inverseBindMatrices);
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
      Mesh::Joint joint{bones_.at(skin.joints[i])};
      // Mirrors the matrix on both sides: the x row and the x column change sign, and the element
      // where they cross changes twice and so stays.
      for (int k = 0; k < 4; ++k) joint.inverseBind[k] = columns.at(4 * i + k) * kMirrorPoint * kMirrorPoint[k];
      mesh.joints.push_back(joint);
    }
  }

  void AddPrimitive(Mesh& mesh, const tinygltf::Primitive& primitive, const Mat4& place) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("a mesh is not made of triangles");
    const std::vector<Vec4> positions = Read(primitive, "POSITION");
    const std::vector<Vec4> normals = Read(primitive, "NORMAL");
    const std::vector<Vec4> colors = Read(primitive, "COLOR_0");
    const bool glows = primitive.material >= 0 && file_.materials.at(primitive.material).name == "Glow";
    // The file counts each primitive's vertices from zero, but they share the mesh's list. With
    // 100 there already, index 5 becomes 105.
    const std::size_t first = mesh.vertices.size();
    if (first + positions.size() > std::numeric_limits<std::uint16_t>::max()) {
      throw std::runtime_error("a mesh has too many vertices");
    }

    // The inverse transpose keeps normals at right angles to their faces when the node is scaled
    // unevenly.
    const glm::mat3 turn = glm::inverseTranspose(glm::mat3(place));
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const Vec3 position = place * Vec4(Vec3(positions[i] * kMirrorPoint), 1);
      const Vec3 normal = Normalized(turn * Vec3(normals.at(i) * kMirrorPoint));
      const Vec3 color = glm::pow(glm::clamp(Vec3(colors.at(i)), 0.0f, 1.0f), Vec3(1 / kGamma));
      // Adding 0.5 makes the cut to a byte round to the nearest. In the alpha it changes nothing:
      // 0.5 becomes 0 and 255.5 becomes 255.
      mesh.vertices.push_back(
          {position, Vec4(normal * MeshVertex::kUnit, 0), Vec4(color, glows ? 0 : 1) * 255.0f + 0.5f});
      mesh.bounds.TakeIn(position);
    }
    for (const Vec4& index : Read(primitive.indices)) {
      if (!(index.x >= 0 && index.x < static_cast<float>(positions.size()))) {
        throw std::runtime_error("a triangle names a vertex that is not there");
      }
      mesh.indices.push_back(first + static_cast<std::size_t>(index.x));
    }
    // From here on influences must match the vertices one to one, so in a skinned mesh a primitive
    // without joints or weights is refused by Read.
    if (!mesh.IsSkinned()) return;

    const std::vector<Vec4> joints = Read(primitive, "JOINTS_0");
    const std::vector<Vec4> weights = Read(primitive, "WEIGHTS_0");
    for (std::size_t i = 0; i < positions.size(); ++i) {
      mesh.influences.push_back(StrongestFirst(joints.at(i), weights.at(i), mesh.joints.size()));
    }
  }

  void AddClip(const tinygltf::Animation& animation) {
    AnimationClip& clip = model_.clips.emplace_back(AnimationClip{animation.name});
    for (const tinygltf::AnimationChannel& source : animation.channels) {
      const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
      // Scale is the starting assumption and needs no mirroring. A target node outside the
      // imported scene has no bone, and `at` throws.
      AnimationClip::Channel channel{bones_.at(source.target_node), AnimationClip::Property::Scale};
      Vec4 mirror(1);
      if (source.target_path == "translation") {
        channel.property = AnimationClip::Property::Position;
        mirror = kMirrorPoint;
      } else if (source.target_path == "rotation") {
        channel.property = AnimationClip::Property::Rotation;
        mirror = kMirrorRotation;
      } else if (source.target_path != "scale") {
        // Other paths, such as morph weights, have no counterpart in a bone's pose.
        continue;
      }
      for (const Vec4& time : Read(sampler.input)) channel.times.push_back(time.x);
      for (const Vec4& value : Read(sampler.output)) channel.values.push_back(value * mirror);
      // Cubic splines store three values per key, so 10 times would come with 30 values and be
      // refused.
      if (channel.times.size() != channel.values.size()) {
        throw std::runtime_error("the clip " + clip.name + " is not made of plain keys");
      }
      // Key times ascend in glTF, so the last is the channel's end, and the longest channel sets
      // the clip's length.
      clip.length = std::max(clip.length, channel.times.back());
      clip.channels.push_back(std::move(channel));
    }
  }

  tinygltf::Model file_;
  Model model_;
  /// The bone that stands for each of the file's nodes.
  std::map<int, int> bones_;
};

}  // namespace

Asset<Model> Model::Load(const std::string& path) {
  // The models of scenes that have gone make room for this one.
  assets::ForgetUnused(typeid(Model));
  const std::string file = path + ".glb";
  const std::string contents = assets::Read(file);
  // Parser errors, failed lookups by `at` and the importer's own checks all derive from
  // std::exception and leave here with the file's name in front.
  try {
    return std::make_shared<Model>(Importer(contents).Import());
  } catch (const std::exception& error) {
    throw FatalError(fmt::format("{}: {}", file, error.what()));
  }
}

}  // namespace engine
