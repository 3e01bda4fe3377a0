// A student's meetings made again when its guardians change, as the guardian sheets ask: the
// guardians split into one meeting each or joined again, every session of the student's
// meetings in one transaction, the report naming the student and the sessions.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/ElevesRecherche.h"
#include "model/meetings/RelationsRencontre.h"
#include "netbase/NetBaseZoK.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor::test {
namespace {

// Reports and refusals both arrive through Informer, so the tests tell them apart by their number
// and their text.
struct TServicesResponsablesRencontres : IServicesFichesResponsables {
  std::vector<std::string> Messages;
  void Informer(TNetBase*, const std::string& texte) override { Messages.push_back(texte); }
};

class RencontresEleveResponsables : public EssaiRencontres {
 protected:
  void SetUp() override {
    EssaiRencontres::SetUp();
    S = Session("Octobre");
    Vide = Session("Novembre");
    // The creation below is given no session and works in the chosen one. Responsables reads S, so
    // S must be chosen before the meeting is made.
    ChoisirSessionRencontre(Base, S);
    Eleve = Ecole.Eleves[0];
    ASSERT_NE(TResponsablesEleve::PourEleve(Base, Eleve, &Lien), 0u);
    // Without a second guardian, separating would still give one meeting and the counts below
    // would prove nothing.
    ASSERT_NE(Lien.Responsable2, 0u);
    TEditionRencontres e(Base, &Services);
    std::vector<std::uint32_t> creees;
    ASSERT_TRUE(e.CreerRencontres({Eleve}, {Ecole.Professeurs[0]}, GenreProfesseursRencontre, 3, creees));
  }
  // Changes only the setting on the student's guardian record. The meetings keep their guardians
  // until one of the sheet services remakes them.
  void Separees(bool oui) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierResponsablesEleveNumero(Base, TResponsablesEleve::PourEleve(Base, Eleve),
                                                "TOrdreModifierRencontresSepareesResponsablesEleve", oui ? 1 : 0,
                                                &r));
    delete r;
  }
  // The number of guardians of each of the student's meetings in the session.
  std::vector<std::size_t> Responsables() {
    std::vector<std::size_t> n;
    // One entry per meeting: {2} is one meeting with both guardians, {1, 1} two meetings with one
    // each.
    for (const std::uint32_t m : TRencontre::RencontresDEleveDansSession(Base, Eleve, S))
      n.push_back(ResponsablesDeRencontre(Base, m).size());
    return n;
  }
  std::uint32_t S = 0, Vide = 0, Eleve = 0;
  TypeResponsablesEleve Lien;
  TServicesResponsablesRencontres Fiches;
};

TEST_F(RencontresEleveResponsables, SeparatingAndJoiningRemakeTheMeetingsAndReportTheSessions) {
  EXPECT_EQ(Fiches.SessionsRencontresEleve(Base, Eleve), std::vector<std::uint32_t>{S})
      << "the session without any meeting of the student is left out";
  EXPECT_TRUE(Fiches.SessionsRencontresEleve(Base, Ecole.Eleves[1]).empty());
  EXPECT_EQ(Responsables(), (std::vector<std::size_t>{2}));

  Separees(true);
  ASSERT_TRUE(Fiches.SeparerResponsablesEleve(Base, Eleve, true));
  EXPECT_EQ(Responsables(), (std::vector<std::size_t>{1, 1})) << "one meeting for each guardian";
  ASSERT_EQ(Fiches.Messages.size(), 1u);
  // A reference into the vector, which a later message could invalidate by making it grow. All its
  // uses therefore come before the next service call.
  const std::string& rapport = Fiches.Messages[0];
  EXPECT_NE(rapport.find(eleve::GetNomPrenom(Base, Eleve)), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("\r\n   - Octobre " + TraduireOuCle("WinAffRencontreDu") + " "), std::string::npos) << rapport;
  EXPECT_EQ(rapport.find("Novembre"), std::string::npos);

  // The setting is put back before the update, which follows it when it remakes the meetings.
  Separees(false);
  ASSERT_TRUE(Fiches.MettreAJourRencontresEleve(Base, Eleve, 3, true));
  EXPECT_EQ(Responsables(), (std::vector<std::size_t>{2})) << "joined again in one meeting";

  // A student without meetings: nothing to do, no report.
  Fiches.Messages.clear();
  // Having nothing to remake counts as success, not as a refusal.
  EXPECT_TRUE(Fiches.SeparerResponsablesEleve(Base, Ecole.Eleves[1], true));
  EXPECT_TRUE(Fiches.Messages.empty());
}

TEST_F(RencontresEleveResponsables, ARefusalChangesNoSessionAndShowsNoReport) {
  Separees(true);
  auto* zok = static_cast<TNetBaseZoK*>(Base);
  // Pending changes are written while the base still accepts writing; a null result means that
  // this succeeded.
  ASSERT_EQ(zok->EcrireFichiers(nullptr), nullptr);
  // Read-only comes after the setting has been changed, since that order needs a writable base
  // too. From here on, the orders that remake the meetings are refused.
  zok->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(Fiches.SeparerResponsablesEleve(Base, Eleve, true));
  // The setting already says separate, yet the single meeting still has both guardians: the
  // refused call left nothing half done.
  EXPECT_EQ(Responsables(), (std::vector<std::size_t>{2}));
  ASSERT_EQ(Fiches.Messages.size(), 1u) << "the refusal only";
  // A report names the student, so the absence of the name shows that the one message is the
  // refusal.
  EXPECT_EQ(Fiches.Messages[0].find(eleve::GetNomPrenom(Base, Eleve)), std::string::npos);
}

}  // namespace
}  // namespace brevanor::test
