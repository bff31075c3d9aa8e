/*
 * Lets the flat tree list read a record through a small node: the record creates the node on first
 * use and keeps it, the node answers for the record's fields by name and hands out the children's
 * nodes, and of leads from a node back to its record.
 */
#include "attendee/information/model/InformationPanelTreeDataObject.h"

namespace vx::attendee::information {

// Reads the record it stands for; the record owns it, so it holds the record weakly.
class InformationPanelTreeDataObject::Node : public infra::TreeNode {
public:
    explicit Node(std::weak_ptr<const InformationPanelTreeDataObject> record) : record(std::move(record)) {}

    QVariant property(const QString& name) const override
    {
        const auto r = record.lock();
        // A node can outlast its record; it then reads as one without properties or children.
        if (!r)
            return {};
        if (name == QLatin1String("nodeId"))
            return r->nodeId;
        if (name == QLatin1String("label"))
            return r->label;
        if (name == QLatin1String("labelType"))
            return r->labelType;
        if (name == QLatin1String("id"))
            return r->id;
        if (name == QLatin1String("color"))
            return r->color;
        if (name == QLatin1String("image"))
            return r->image;
        return {};
    }

    QList<infra::TreeNodePtr> children() const override
    {
        // Null children are left out, so positions here can differ from those in the record's
        // list.
        QList<infra::TreeNodePtr> out;
        if (const auto r = record.lock(); r && r->children)
            for (const auto& child : *r->children)
                if (child)
                    out << child->treeNode();
        return out;
    }

    std::weak_ptr<const InformationPanelTreeDataObject> record;
};

InformationPanelTreeDataObject::InformationPanelTreeDataObject(double nodeId, QString label, QString labelType,
                                                               std::optional<Children> children, double id,
                                                               QString color, QString image)
    : nodeId(nodeId), label(std::move(label)), labelType(std::move(labelType)), children(std::move(children)),
      id(id), color(std::move(color)), image(std::move(image))
{
}

infra::TreeNodePtr InformationPanelTreeDataObject::treeNode() const
{
    // weak_from_this is empty until a shared_ptr owns the record, and the node made here is kept,
    // so call this only on a record already held by one.
    if (!_node)
        _node = std::make_shared<Node>(weak_from_this());
    return _node;
}

InformationPanelTreeDataObject::Ptr InformationPanelTreeDataObject::of(const infra::TreeNodePtr& node)
{
    // The cast gives null both for a null node and for another node type.
    const auto* ours = dynamic_cast<const Node*>(node.get());
    if (!ours)
        return nullptr;
    return std::const_pointer_cast<InformationPanelTreeDataObject>(ours->record.lock());
}

} // namespace vx::attendee::information
