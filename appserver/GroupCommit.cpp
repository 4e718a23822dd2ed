/*
 * Groups calls into one database batch: the first submit after a commit begins it, each call runs
 * at once with its answer held, and commit ends the batch and returns the held answers in
 * submission order.
 */
#include "GroupCommit.h"

#include "outside/reportcounter/ServerDatabase.h"

namespace ravlinc::appserver {

using wire::Message;

void GroupCommit::submit(const Call &call)
{
    if (!m_open)
        m_database->beginBatch();
    m_open = true;
    m_answers.push_back(call(m_database));
}

std::vector<Message> GroupCommit::commit()
{
    if (!m_open)
        return {};
    m_open = false;
    std::vector<Message> answers = std::exchange(m_answers, {});
    if (const QString problem = m_database->commitBatch(); !problem.isEmpty())
        refuseResults(answers, problem);
    return answers;
}

void GroupCommit::refuseResults(std::vector<Message> &answers, const QString &problem)
{
    for (Message &answer : answers) {
        // Only results are replaced; answers that were already errors keep their own text.
        if (answer.op == Message::Op::Result)
            answer = refusal(answer.id, problem);
    }
}

Message GroupCommit::refusal(qint64 id, const QString &problem)
{
    return Message::error(id, QStringLiteral("the change could not be committed: ") + problem);
}

} // namespace ravlinc::appserver
