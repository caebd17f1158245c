// The report window's computed reports go through a chain of providers, one
// per module that computes: the first that knows the procedure runs it, and
// the plan recomputation reaches them all.
#include "analysis/AnalysisCalls.h"

#include <gtest/gtest.h>

namespace {

// A provider that knows a single procedure. Returning nullopt passes the call on to the next
// provider, and the counter rises before the name is compared, so it shows who was asked even when
// the answer was no.
class Named : public mdlRpt::AnalysisProvider {
public:
    explicit Named(QString procedure) : procedure_(std::move(procedure)) {}
    std::optional<QString> Run(mdlRpt::AnalysisCall& call) override {
        ++asked;
        if (call.procedure != procedure_) return std::nullopt;
        return QStringLiteral("Select '%1'").arg(procedure_);
    }
    void UpdateJHStateAll(const QString& planTable) override { plans << planTable; }
    int asked = 0;
    QStringList plans;

private:
    QString procedure_;
};

struct ChainTest : testing::Test {
    // The chain is global and holds pointers to providers that are locals of the test body. They
    // are gone by now, so the chain must be emptied before another test uses it.
    void TearDown() override { mdlRpt::SetAnalysisProvider(nullptr); }
    std::optional<QString> run(const QString& procedure) {
        mdlRpt::AnalysisCall call;
        call.procedure = procedure;
        return mdlRpt::RunAnalysis(call);
    }
};

TEST_F(ChainTest, TheFirstProviderThatKnowsTheProcedureRunsIt) {
    Named stock(QStringLiteral("AnlyCKCJB")), hotel(QStringLiteral("AnlyHotel")), shadow(QStringLiteral("AnlyHotel"));
    mdlRpt::SetAnalysisProvider(&stock);
    mdlRpt::AddAnalysisProvider(&hotel);
    mdlRpt::AddAnalysisProvider(&shadow);
    mdlRpt::AddAnalysisProvider(&stock);  // keeps its first place
    EXPECT_EQ(run(QStringLiteral("AnlyHotel")), QStringLiteral("Select 'AnlyHotel'"));
    EXPECT_EQ(shadow.asked, 0);
    EXPECT_EQ(stock.asked, 1);
    EXPECT_EQ(run(QStringLiteral("AnlyNone")), std::nullopt);
    // An unknown name goes through the whole chain. Had the second registration of stock counted,
    // it would have been asked three times by now.
    EXPECT_EQ(stock.asked, 2);
    EXPECT_EQ(shadow.asked, 1);

    mdlRpt::UpdateJHStateAll(QStringLiteral("Equip_WXJH"));
    EXPECT_EQ(hotel.plans, QStringList{QStringLiteral("Equip_WXJH")});
    // One entry each: the recomputation does not stop at the first provider, and reaches stock
    // once although it was added twice.
    EXPECT_EQ(stock.plans, hotel.plans);

    mdlRpt::RemoveAnalysisProvider(&hotel);
    EXPECT_EQ(run(QStringLiteral("AnlyHotel")), QStringLiteral("Select 'AnlyHotel'"));
    // With hotel gone the call reaches shadow, which was asked once before, for AnlyNone.
    EXPECT_EQ(shadow.asked, 2);
    mdlRpt::SetAnalysisProvider(nullptr);
    // Setting null empties the whole chain, the added providers included.
    EXPECT_EQ(run(QStringLiteral("AnlyCKCJB")), std::nullopt);
}

}  // namespace
