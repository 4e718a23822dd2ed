#include "GroupCommit.h"

#include "outside/reportcounter/ServerDatabase.h"

namespace ravlinc::appserver {

using wire::Message;

std::vector<Message> GroupCommit::run()
{
    const std::vector<Call> group = std::exchange(m_calls, {});
    std::vector<Message> answers;
    answers.reserve(group.size());
    m_database->beginBatch();
    for (const Call &call : group)
        answers.push_back(call(m_database));
    if (const QString problem = m_database->commitBatch(); !problem.isEmpty())
        refuseResults(answers, problem);
    return answers;
}

void GroupCommit::refuseResults(std::vector<Message> &answers, const QString &problem)
{
    for (Message &answer : answers) {
        if (answer.op == Message::Op::Result)
            answer = refusal(answer.id, problem);
    }
}

Message GroupCommit::refusal(qint64 id, const QString &problem)
{
    return Message::error(id, QStringLiteral("the change could not be committed: ") + problem);
}

} // namespace ravlinc::appserver
