// The dating of resource modification records by a stamp: written straight where the dating
// order would run in place unchecked, it leaves the same records, journal commands, modified
// mark and table position as the order, which still runs where a rights check is installed;
// a record already holding the date on every week of the set is not written again (the same
// records, with no command for it).
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsRelations.h"
#include "model/orders/DroitsOrdres.h"
#include "model/orders/GenresRessourcesEx.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/ControleBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor::test {

namespace {
// Lets every order run: the orders sent on their own are checked, so the dating takes the
// order path.
class TControleAccepteTout : public IControleDroitsOrdres {
 public:
  TResultat* Controler(const TRequeteReseau&, TNetBase&) override {
    ++Controles;
    return nullptr;
  }
  int Controles = 0;
};

// What a stamp leaves behind: every record of the kind byte for byte, in table order, the
// commands the open transaction holds, the modified mark, the table's current record and the
// clock's readings.
struct TEtatDatation {
  std::vector<std::vector<std::uint8_t>> Articles;
  std::size_t Commandes = 0;
  bool Modifiee = false;
  bool ModificationsEnCours = false;
  std::uint32_t Courant = 0;
  int Lectures = 0;
  bool Succes = false;
  bool operator==(const TEtatDatation&) const = default;
};
}  // namespace

class ModificationsRessourcesDatation : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    // Each reading of the clock gives a later time: a record dated with another reading than
    // the order's shows.
    contexte.DefinirHorloge([this] {
      if (++lectures > derniereLecture) throw std::runtime_error("horloge");
      return horlogeFixe ? maintenant : maintenant += 0.125;
    });
    zok = dynamic_cast<TNetBaseZoK*>(base);
    ASSERT_NE(zok, nullptr);
    prof = AjouterRessource(GenreProfesseur);
    autre = AjouterRessource(GenreProfesseur);
    classe = AjouterRessource(GenreClasse);
    salle = AjouterRessource(GenreSalle);
    cours = CreerCours(Modele());
    (void)AjouterRelation(cours, GenreProfesseur, prof, Semaines(1, 10));
    (void)AjouterRelation(cours, GenreProfesseur, autre, Semaines(20, 30));
    (void)AjouterRelation(cours, GenreClasse, classe, Semaines(1, 52));
    (void)AjouterRelation(cours, GenreSalle, salle, Semaines(5, 8));
    // The base on its file, its writes journaled: the transactions hold their commands.
    TResultat* r = base->EcrireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    base->Controle()->SetEcritureImmediate(true);
  }
  void TearDown() override {
    InstallerControleDroitsOrdres(contexte, nullptr);
    BaseRelationsEssai::TearDown();
  }

  // Runs the stamp inside a transaction opened here, from the same clock, and reads what it
  // left before rolling it back.
  template <class F>
  TEtatDatation Apres(F&& marquer, bool parOrdre) {
    TControleAccepteTout controle;
    if (parOrdre) InstallerControleDroitsOrdres(contexte, &controle);
    maintenant = 46000.0;
    lectures = 0;
    base->Session()->Fermer();
    TNetGenre* t = TableModificationRessource(base);
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    TEtatDatation e;
    TResultatParCode* r = nullptr;
    e.Succes = marquer(&r);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    e.Lectures = lectures;
    e.Commandes = zok->GetTransactionCourante()->NombreCommandes();
    e.Modifiee = base->GetModifiee();
    e.ModificationsEnCours = base->GetModificationsEnCours();
    e.Courant = TypeQo::ArticleCourant(t->Curseur());
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 0);
      TypeModificationRessource m;
      EXPECT_TRUE(LireModificationRessource(base, n, m));
      const auto* octets = reinterpret_cast<const std::uint8_t*>(&m);
      e.Articles.emplace_back(octets, octets + sizeof m);
    }
    transaction.Annuler();
    InstallerControleDroitsOrdres(contexte, nullptr);
    EXPECT_EQ(controle.Controles > 0, parOrdre);
    return e;
  }

  TNetBaseZoK* zok = nullptr;
  std::uint32_t prof = 0, autre = 0, classe = 0, salle = 0, cours = 0;
  double maintenant = 46000.0;
  int lectures = 0;
  bool horlogeFixe = false;  // every reading the same time
  int derniereLecture = std::numeric_limits<int>::max();  // the readings after it raise
};

// A course's stamp, its records made then dated, and again once they exist, on weeks that
// meet some relations only; a resource's stamp; the dating of given records: the same base
// contents, commands and mark through the straight write as through the order.
TEST_F(ModificationsRessourcesDatation, TheStraightDatingLeavesWhatTheOrderLeaves) {
  const TypeDomaineHebdomadaire semaines = Semaines(9, 22);
  const auto cours_ = [&](TResultatParCode** r) {
    return MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, semaines, r);
  };
  const auto ressource = [&](TResultatParCode** r) {
    return MarquerRessourceModifiee(base, GenreExSalle, salle, ModificationsActualise, Semaines(1, 52), r);
  };
  for (const bool existants : {false, true}) {
    SCOPED_TRACE(existants);
    if (existants) {
      ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, Semaines(1, 52)));
      ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExSalle, salle, ModificationsZokEtActualise, Semaines(3, 4)));
    }
    for (const auto& marquer : {std::function<bool(TResultatParCode**)>(cours_),
                                std::function<bool(TResultatParCode**)>(ressource)}) {
      const TEtatDatation ordre = Apres(marquer, true);
      const TEtatDatation direct = Apres(marquer, false);
      EXPECT_TRUE(ordre.Succes);
      EXPECT_GT(ordre.Commandes, 0u);
      EXPECT_TRUE(ordre.Modifiee);
      EXPECT_FALSE(ordre.ModificationsEnCours);
      EXPECT_EQ(direct, ordre);
    }
  }
  // The records of the course's resources whose relation meets the weeks (two professors and
  // the class, not the room), kinds 0 and 1, and the room's of its own stamp.
  EXPECT_EQ(TableModificationRessource(base)->NombreArticles(), 8u);

  // A resource's records dated again on weeks at the year's edges: one reading of the clock
  // for each record, as the order's.
  TypeDomaineHebdomadaire bords = Semaines(1, 2);
  bords.Inclure(52);
  const auto dater = [&](TResultatParCode** r) {
    return MarquerRessourceModifiee(base, GenreExProfesseur, prof, ModificationsZokEtActualise, bords, r);
  };
  const TEtatDatation ordre = Apres(dater, true);
  EXPECT_EQ(ordre.Lectures, 2);
  EXPECT_EQ(Apres(dater, false), ordre);
}

// The straight dating takes a record's number found by an earlier stamp where that record
// still holds the key: runs of stamps, some of whose numbers were dropped by a rollback or a
// deletion and taken by records of another kind, genre or resource, leave through it what
// they leave through the order, which searches every key.
TEST_F(ModificationsRessourcesDatation, ANumberFoundBeforeIsTakenOnlyWhileItsRecordHoldsTheKey) {
  using TEtape = std::function<bool()>;
  const auto duCours = [&](std::uint8_t genres, TypeDomaineHebdomadaire semaines) -> TEtape {
    return [=, this] { return MarquerModificationRessourcesCours(base, cours, genres, semaines); };
  };
  const auto ressource = [&](std::uint8_t genre, std::uint32_t numero, std::uint8_t genres,
                             TypeDomaineHebdomadaire semaines) -> TEtape {
    return [=, this] { return MarquerRessourceModifiee(base, genre, numero, genres, semaines); };
  };
  // The steps run in a transaction rolled back at their end: the numbers of what they made
  // are free again.
  const auto annulees = [&](std::vector<TEtape> etapes) -> TEtape {
    return [=, this] {
      TTransactionGardee transaction(zok->DebuterTransaction(false));
      bool ok = true;
      for (const TEtape& e : etapes) ok = e() && ok;
      transaction.Annuler();
      return ok;
    };
  };
  // Deletes the resource's record of the kind.
  const auto supprimer = [&](std::uint8_t genre, std::uint32_t numero, std::uint8_t genreModification) -> TEtape {
    return [=, this] {
      return ChercherModificationRessourceCourante(base, genreModification, genre, numero) &&
             SupprimerModificationRessource(base, true);
    };
  };
  const TypeDomaineHebdomadaire annee = Semaines(1, 52);
  constexpr std::uint8_t seulZok = 1u << GenreModificationZok;
  TypeDomaineHebdomadaire bords = Semaines(1, 2);
  bords.Inclure(52);
  const struct {
    const char* Cas;
    std::vector<TEtape> Etapes;
  } cas[] = {
      {"made, then present on part of the year, then one kind",
       {duCours(ModificationsZokEtActualise, Semaines(9, 22)), duCours(ModificationsZokEtActualise, annee),
        duCours(ModificationsActualise, Semaines(20, 20))}},
      {"two resources of a genre, repeated, alone and with the course",
       {ressource(GenreExProfesseur, prof, ModificationsZokEtActualise, bords),
        ressource(GenreExProfesseur, autre, ModificationsActualise, Semaines(3, 4)),
        ressource(GenreExProfesseur, prof, seulZok, Semaines(5, 5)),
        duCours(ModificationsZokEtActualise, Semaines(1, 10)),
        ressource(GenreExProfesseur, autre, ModificationsZokEtActualise, annee)}},
      {"numbers freed by a rollback, taken by other kinds, genres and resources",
       {annulees({duCours(ModificationsZokEtActualise, annee),
                  ressource(GenreExSalle, salle, ModificationsZokEtActualise, annee)}),
        ressource(GenreExProfesseur, prof, ModificationsActualise, Semaines(7, 9)),
        ressource(GenreExSalle, salle, ModificationsActualise, Semaines(2, 2)),
        ressource(GenreExClasse, classe, seulZok, bords), duCours(ModificationsZokEtActualise, Semaines(9, 22)),
        ressource(GenreExSalle, salle, ModificationsZokEtActualise, annee)}},
      {"numbers freed by a rollback, taken by another resource of the genre",
       {annulees({ressource(GenreExProfesseur, prof, ModificationsZokEtActualise, annee)}),
        ressource(GenreExProfesseur, autre, ModificationsZokEtActualise, Semaines(4, 6)),
        ressource(GenreExProfesseur, prof, ModificationsZokEtActualise, Semaines(2, 3))}},
      {"a record deleted, its number taken by another resource's",
       {duCours(ModificationsZokEtActualise, annee), supprimer(GenreExProfesseur, prof, GenreModificationZok),
        ressource(GenreExSalle, salle, seulZok, Semaines(6, 6)),
        duCours(ModificationsZokEtActualise, Semaines(1, 10))}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    const auto marquer = [&](TResultatParCode**) {
      bool ok = true;
      for (const TEtape& e : c.Etapes) ok = e() && ok;
      return ok;
    };
    // Twice each: the second direct run meets the numbers the first one found.
    for (int fois = 0; fois < 2; ++fois) {
      const TEtatDatation ordre = Apres(marquer, true);
      EXPECT_TRUE(ordre.Succes);
      EXPECT_GT(ordre.Commandes, 0u);
      EXPECT_EQ(Apres(marquer, false), ordre);
    }
  }
}

// Stamps read at the time of the one before: a record that already holds the date on every
// week of the set is left unwritten, one that differs on any week (another date, a week more
// at either end of the set) is written; the records, the modified mark, the position and the
// clock's readings are the order's, the commands fewer only where no byte changed.
TEST_F(ModificationsRessourcesDatation, ARecordAlreadyDatedIsLeftAsItIs) {
  horlogeFixe = true;
  TypeDomaineHebdomadaire bords = Semaines(1, 2);
  bords.Inclure(52);
  const auto duCours = [&](TypeDomaineHebdomadaire semaines) {
    return MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, semaines);
  };
  const struct {
    const char* Cas;
    double Avant;  // the time of the stamps before
    std::function<bool()> Avants;
    TypeDomaineHebdomadaire Semaines;
    bool RienAEcrire;
  } cas[] = {
      {"every week at the date", 46000.0, [&] { return duCours(Semaines(9, 22)); }, Semaines(9, 22), true},
      {"the year at the date", 46000.0, [&] { return duCours(Semaines(1, 52)); }, Semaines(9, 22), true},
      {"the edges of the year at the date", 46000.0, [&] { return duCours(bords); }, bords, true},
      {"one week more at the end", 46000.0, [&] { return duCours(Semaines(9, 21)); }, Semaines(9, 22), false},
      {"one week more at the start", 46000.0, [&] { return duCours(Semaines(10, 22)); }, Semaines(9, 22), false},
      {"the year's last week not dated", 46000.0, [&] { return duCours(Semaines(1, 2)); }, bords, false},
      {"another date", 45999.0, [&] { return duCours(Semaines(9, 22)); }, Semaines(9, 22), false},
      {"one resource's records at the date, not the others'", 46000.0,
       [&] {
         return MarquerRessourceModifiee(base, GenreExProfesseur, prof, ModificationsZokEtActualise, Semaines(9, 22));
       },
       Semaines(9, 22), false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // Every record of the course's resources dated at another time first, then the stamps.
    maintenant = 1.0;
    ASSERT_TRUE(duCours(Semaines(1, 52)));
    maintenant = c.Avant;
    ASSERT_TRUE(c.Avants());
    const auto marquer = [&](TResultatParCode** r) {
      return MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, c.Semaines, r);
    };
    const TEtatDatation ordre = Apres(marquer, true);
    TEtatDatation direct = Apres(marquer, false);
    EXPECT_TRUE(ordre.Succes);
    EXPECT_GT(ordre.Commandes, 0u);
    EXPECT_EQ(direct.Commandes == 0, c.RienAEcrire);
    EXPECT_LE(direct.Commandes, ordre.Commandes);
    direct.Commandes = ordre.Commandes;
    EXPECT_EQ(direct, ordre);
  }
}

// A stamp whose straight dating fails after a write (the clock raising at a record, after the
// records at the date and one written): what it wrote is rolled back, the orders that run
// again fail too, and the stamp leaves every record, the modified mark and the transaction
// open around it as they were, with no command.
TEST_F(ModificationsRessourcesDatation, AFailedStraightDatingLeavesTheRecordsAsTheyWere) {
  horlogeFixe = true;
  maintenant = 1.0;
  ASSERT_TRUE(MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, Semaines(1, 52)));
  maintenant = 46000.0;
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, prof, ModificationsZokEtActualise, Semaines(9, 22)));
  TNetGenre* t = TableModificationRessource(base);
  const auto articles = [&] {
    std::vector<std::vector<std::uint8_t>> a;
    for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
      TypeModificationRessource m;
      EXPECT_TRUE(LireModificationRessource(base, TypeQo::ArticleALaPosition(t->Curseur(), p, 0), m));
      const auto* octets = reinterpret_cast<const std::uint8_t*>(&m);
      a.emplace_back(octets, octets + sizeof m);
    }
    return a;
  };
  // The professor's two records at the date, the other professor's first one written, its
  // second one's reading raising.
  for (const bool ouvert : {false, true}) {
    SCOPED_TRACE(ouvert);
    base->Session()->Fermer();
    if (ouvert) base->OuvrirSession();
    const auto avant = articles();
    TTransactionGardee transaction(zok->DebuterTransaction(false));
    TNetTransaction* autour = zok->GetTransactionCourante();
    lectures = 0;
    derniereLecture = 3;
    bool ok = true;
    try {
      TResultatParCode* r = nullptr;
      ok = MarquerModificationRessourcesCours(base, cours, ModificationsZokEtActualise, Semaines(9, 22), &r);
      Liberer(r);
    } catch (const std::runtime_error&) {
      ok = false;
    }
    derniereLecture = std::numeric_limits<int>::max();
    EXPECT_FALSE(ok);
    EXPECT_GT(lectures, 3);
    EXPECT_EQ(zok->GetTransactionCourante(), autour);
    EXPECT_EQ(autour->NombreCommandes(), 0u);
    EXPECT_EQ(base->GetModifiee(), ouvert);
    EXPECT_EQ(articles(), avant);
    transaction.Annuler();
  }
}

// The dating of given records, and a stamp that only checks, run the order: nothing is
// written in the check, and the dating commits what the order wrote.
TEST_F(ModificationsRessourcesDatation, TheDatingOfGivenRecordsRunsTheOrder) {
  ASSERT_TRUE(MarquerRessourceModifiee(base, GenreExProfesseur, prof, ModificationsZokEtActualise, Semaines(1, 1)));
  const std::vector<std::uint32_t> marques{ChercherModificationRessource(base, 0, GenreExProfesseur, prof),
                                           ChercherModificationRessource(base, 1, GenreExProfesseur, prof)};
  TControleAccepteTout controle;
  InstallerControleDroitsOrdres(contexte, &controle);
  maintenant = 47000.0;
  ASSERT_EQ(zok->GetTransactionCourante(), nullptr);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierDatesModificationsRessource(base, marques, Semaines(2, 2), &r, 1));
  Liberer(r);
  TypeModificationRessource m;
  ASSERT_TRUE(LireModificationRessource(base, marques[0], m));
  EXPECT_EQ(m.Dates[1], 0.0);
  EXPECT_EQ(controle.Controles, 0);  // a check writes nothing: no right is needed
  EXPECT_TRUE(ModifierDatesModificationsRessource(base, marques, Semaines(2, 2), &r));
  Liberer(r);
  EXPECT_EQ(controle.Controles, 1);
  for (std::uint32_t n : marques) {
    ASSERT_TRUE(LireModificationRessource(base, n, m));
    EXPECT_GT(m.Dates[1], 47000.0);
  }
  EXPECT_EQ(zok->GetTransactionCourante(), nullptr);
}

}  // namespace brevanor::test
