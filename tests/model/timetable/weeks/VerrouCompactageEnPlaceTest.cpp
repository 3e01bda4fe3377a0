// The compaction lock moved for a running order answers, moves the level, compacts, refuses
// and marks the base modified exactly as the lock's order run on its own, whether the base is
// local or not, inside a batch or not, open for writing or for consultation, with a rights check
// that refuses or none.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "model/OutilsParSemaine.h"
#include "model/OutilsSubstituts.h"
#include "model/orders/DroitsOrdres.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/OrdreVerrouCompactage.h"
#include "model/timetable/weeks/Substituts.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/ReserveOrdres.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor::test {
namespace {

class TDroitsRefuses : public IControleDroitsOrdres {
 public:
  TResultat* Controler(const TRequeteReseau&, TNetBase&) override { return Creer<TResultatParCode>(2u, 8u, 0u); }
};

struct TCasVerrou {
  bool Lot;          // inside a batch of modifications
  bool SansJournal;  // inside a transaction without journal (the base is then local)
  bool Consultation;
  bool DroitsRefuses;
  std::int32_t Depart;
  std::int32_t Delta;
};

struct TEtatVerrou {
  std::int32_t Reponse = 0;
  std::int32_t Niveau = 0;
  bool AbsorbeExiste = false;
  TypeDomaineHebdomadaire Semaines;
  bool Modifiee = false;
  bool operator==(const TEtatVerrou&) const = default;
};

class VerrouCompactageEnPlace : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    liens = std::make_unique<TFauxLiensSubstitut>(base);
    ServicesSubstituts(contexte, 0).Liens = liens.get();
    ServicesSubstituts(contexte, 0).NombrePlacesGrille = 70;
    InstallerSubstitutsParSemaine(Edt());
    // Two courses of one identifier on weeks that follow: a release to 0 makes them one.
    TypeCours m = Modele(50, 1);
    m.IdentifiantCours = 91;
    m.DomaineCours = m.DomainePotentiel = substSemaines({1, 2});
    garde = CreerCours(m);
    m.DomaineCours = m.DomainePotentiel = substSemaines({3});
    absorbe = CreerCours(m);
  }
  void TearDown() override {
    InstallerControleDroitsOrdres(contexte, nullptr);
    ServicesSubstituts(contexte, 0) = {};
    BaseParSemaineEssai::TearDown();
  }
  void Niveau(std::int32_t n) {
    (void)ModifierVerrouCompactage(contexte, std::numeric_limits<std::int32_t>::min() + 1, 0);
    (void)ModifierVerrouCompactage(contexte, n, 0);
  }
  // The case run from the same start (the base not marked modified), through the move for a
  // running order or through the lock's order itself, inside a transaction rolled back afterwards.
  TEtatVerrou Jouer(const TCasVerrou& c, bool parOrdre) {
    Niveau(c.Depart);
    base->Session()->Fermer();
    TDroitsRefuses droits;
    if (c.DroitsRefuses) InstallerControleDroitsOrdres(contexte, &droits);
    const std::uint8_t mode = base->GetModeOuverture();
    TEtatVerrou e;
    {
      TTransactionGardee transaction(c.SansJournal ? base->DebuterTransactionSansJournal()
                                                   : base->DebuterTransaction(false));
      const bool lot = c.Lot && base->DebuterModifications();
      if (c.Consultation) base->DefinirModeOuverture(GOF_LectureSeule);
      const std::uint32_t liste[] = {garde};
      if (parOrdre) {
        TReserveOrdres* reserve = ReserveOrdres(&contexte);
        TPossede<TOrdreVerrouCompactage> ordre =
            CreerOrdrePossede<TOrdreVerrouCompactage>(reserve, &contexte, 0u, c.Delta, NumerosOrdre(reserve, liste));
        Liberer(ordre->Executer());
        e.Reponse = ordre->Niveau;
      } else {
        e.Reponse = DeplacerVerrouCompactageDansOrdre(contexte, 0, c.Delta, liste);
      }
      base->DefinirModeOuverture(mode);
      e.Niveau = TEmploiDuTempsParSemaine::Instance(contexte, 0).GetNiveauVerrouCompactage();
      e.AbsorbeExiste = TCours::Existe(base, absorbe);
      e.Semaines = Lire(garde).DomaineCours;
      e.Modifiee = base->GetModifiee();
      if (lot) base->TerminerModifications();
      transaction.Annuler();
    }
    InstallerControleDroitsOrdres(contexte, nullptr);
    return e;
  }

  std::unique_ptr<TFauxLiensSubstitut> liens;
  std::uint32_t garde = 0, absorbe = 0;
};

TEST_F(VerrouCompactageEnPlace, TheMoveForARunningOrderDoesWhatTheLockOrderDoes) {
  const TCasVerrou cas[] = {
      // A local base inside a batch: the held level moves, a release to 0 compacts.
      {true, true, false, false, 0, 1},
      {true, true, false, false, 2, 1},
      {true, true, false, false, 2, -1},
      {true, true, false, false, 1, -1},
      {true, true, false, false, 0, -1},
      // Open for consultation: refused, the level as it was.
      {true, true, true, false, 1, 1},
      {true, true, true, false, 2, -1},
      // Outside a batch, a rights check that refuses stops the call.
      {false, true, false, true, 1, 1},
      {false, true, false, true, 2, -1},
      {false, true, false, false, 1, 1},
      {true, true, false, true, 1, 1},
      // A base that is not local.
      {true, false, false, false, 1, 1},
      {true, false, false, false, 2, -1},
      {true, false, false, false, 1, -1},
      {false, false, false, false, 1, 1},
  };
  for (const TCasVerrou& c : cas) {
    SCOPED_TRACE(testing::Message() << "batch " << c.Lot << " off the journal " << c.SansJournal << " consultation "
                                    << c.Consultation << " rights refused " << c.DroitsRefuses << " from "
                                    << c.Depart << " by " << c.Delta);
    const TEtatVerrou attendu = Jouer(c, true);
    EXPECT_EQ(Jouer(c, false), attendu);
  }
  // What the order answers, for the record: the level held (the session opened in a
  // journalled transaction only), compaction at 0, the refusals.
  const TypeDomaineHebdomadaire deux = substSemaines({1, 2}), trois = substSemaines({1, 2, 3});
  EXPECT_EQ(Jouer({true, true, false, false, 2, -1}, false), (TEtatVerrou{1, 1, true, deux, false}));
  EXPECT_EQ(Jouer({true, false, false, false, 2, -1}, false), (TEtatVerrou{1, 1, true, deux, true}));
  EXPECT_EQ(Jouer({true, false, false, false, 0, 1}, false), (TEtatVerrou{1, 1, true, deux, true}));
  EXPECT_EQ(Jouer({true, true, false, false, 1, -1}, false).Semaines, trois);
  EXPECT_FALSE(Jouer({true, false, false, false, 1, -1}, false).AbsorbeExiste);
  EXPECT_EQ(Jouer({true, true, true, false, 1, 1}, false), (TEtatVerrou{0, 1, true, deux, false}));
  EXPECT_EQ(Jouer({false, true, false, true, 2, -1}, false), (TEtatVerrou{0, 2, true, deux, false}));
}

// A resource order holds the lock for its time: the level is as it was after the order and after
// its rollback, the course it lists is compacted when the lock was free and only then, and the
// base is marked modified.
TEST_F(VerrouCompactageEnPlace, AResourceOrderGivesTheLockBackAsItFoundIt) {
  const std::uint32_t p = AjouterRessource(GenreProfesseur);
  for (const std::int32_t depart : {0, 2}) {
    SCOPED_TRACE(testing::Message() << "from " << depart);
    Niveau(depart);
    base->Session()->Fermer();
    {
      TTransactionGardee transaction(base->DebuterTransaction(false));
      auto ordre = CreerPossede<TOrdreModifierRessourcesCours>(&contexte, 0u, std::vector{garde}, GenreProfesseur,
                                                               std::vector<std::uint32_t>{}, std::vector{p},
                                                               TypeDomaineHebdomadaire::AnneeEntiere(), 0);
      Liberer(ordre->Executer());
      EXPECT_TRUE(ordre->Refus.empty());
      EXPECT_EQ(TEmploiDuTempsParSemaine::Instance(contexte, 0).GetNiveauVerrouCompactage(), depart);
      EXPECT_EQ(TRelationCoursRessource::RelationsDuCoursPourRessource(base, garde, GenreProfesseur, p).size(), 1u);
      EXPECT_EQ(TCours::Existe(base, absorbe), depart != 0);
      EXPECT_EQ(Lire(garde).DomaineCours, depart == 0 ? substSemaines({1, 2, 3}) : substSemaines({1, 2}));
      EXPECT_TRUE(base->GetModifiee());
      transaction.Annuler();
    }
    EXPECT_EQ(TEmploiDuTempsParSemaine::Instance(contexte, 0).GetNiveauVerrouCompactage(), depart);
    EXPECT_TRUE(TRelationCoursRessource::RelationsDuCoursPourRessource(base, garde, GenreProfesseur, p).empty());
    EXPECT_TRUE(TCours::Existe(base, absorbe));
    EXPECT_EQ(Lire(garde).DomaineCours, substSemaines({1, 2}));
  }
}

}  // namespace
}  // namespace brevanor::test
