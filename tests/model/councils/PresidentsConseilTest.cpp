// Council presidents: names unique whatever their case, the civility order's 0 and the
// civility's deletion, the deletion with the president's unavailabilities (and the council
// courses he presides), the check of a civility that names nothing, the uses, the stored record,
// the dump and the two older layouts.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsVerification.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/PresidentsConseil.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetQo.h"

namespace brevanor::test {
namespace {

TTroisCodes RefusPresident(std::uint32_t code, std::uint32_t element) {
  return {ModulePresidentConseil, code, element};
}

class PresidentsConseilEssai : public BasePersonnesEssai {
 protected:
  void SetUp() override {
    InitialiserPresidentsConseil();
    BasePersonnesEssai::SetUp();
    ASSERT_EQ(GenreParNom(GenrePresidentConseil.Nom), &GenrePresidentConseil) << DefautDeclaration(GenrePresidentConseil);
    ASSERT_NE(TPresidentsConseil::Table(base), nullptr);
  }
  TTroisCodes Creer(const std::string& nom, std::uint32_t* cree = nullptr) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerPresidentConseil(base, nom, &r, 0, cree), r);
  }
  std::uint32_t Nouveau(const std::string& nom, const std::string& prenom = {}) {
    TypePresidentConseil m = TPresidentsConseil::ArticleVierge(base);
    EcrireTexteCourt(&m.Nom, LongueurNomPresidentConseil, nom);
    EcrireTexteCourt(&m.Prenom, LongueurPrenomPresidentConseil, prenom);
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(CreerPresidentConseilSurModele(base, &m, &r), r), TTroisCodes{}) << nom;
    return TypeQo::ArticleCourant(TPresidentsConseil::Table(base)->Curseur());
  }
  void Courant(std::uint32_t n) { ASSERT_TRUE(TPresidentsConseil::Table(base)->AllerA(n)); }
  TypePresidentConseil Lu(std::uint32_t n) {
    TypePresidentConseil a;
    EXPECT_TRUE(TPresidentsConseil::LireArticle(base, n, a));
    return a;
  }
  TTroisCodes ChangerCivilite(std::uint32_t n, std::uint32_t civilite) {
    Courant(n);
    TResultatParCode* r = nullptr;
    return CodesApresAppel(ModifierCivilitePresidentConseil(base, civilite, &r), r);
  }
};

// The same name but for case, both without first name, answers 37 with the president that has
// it; another first name is another president; a model of another's names is refused 37 too.
TEST_F(PresidentsConseilEssai, NameAndFirstNameAreUniqueWhateverTheirCase) {
  const std::uint32_t a = Nouveau("Durand");
  EXPECT_EQ(Creer("DURAND"), RefusPresident(37, a));
  const std::uint32_t b = Nouveau("Durand", "Paul");
  EXPECT_EQ(TPresidentsConseil::ChercherNomPrenom(base, "durand", "PAUL"), b);
  EXPECT_EQ(Lu(a).Civilite, vide);
  EXPECT_EQ(TPresidentsConseil::GetNom(base, b), "Durand");
  EXPECT_EQ(TPresidentsConseil::GetNom(base, b + 50), "");
  TypePresidentConseil m = Lu(b);
  EcrireTexteCourt(&m.Prenom, LongueurPrenomPresidentConseil, "");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerPresidentConseilSurModele(base, &m, &r), r), RefusPresident(37, a));
  EXPECT_EQ(TPresidentsConseil::PresidentParDefaut(base), 0u);

  // A model replaces every field but the position and the ident, the names too; another
  // president's names are refused 4.
  TypePresidentConseil m2 = Lu(a);
  const std::uint32_t ident = m2.Ident;
  EcrireTexteCourt(&m2.Prenom, LongueurPrenomPresidentConseil, "paul");
  Courant(a);
  EXPECT_EQ(CodesApresAppel(ModifierPresidentConseilSurModele(base, &m2, &r), r), RefusPresident(4, a));
  EcrireTexteCourt(&m2.Prenom, LongueurPrenomPresidentConseil, "Anne");
  m2.Ident = 999;
  ASSERT_EQ(CodesApresAppel(ModifierPresidentConseilSurModele(base, &m2, &r), r), TTroisCodes{});
  EXPECT_EQ(TPresidentsConseil::GetPrenom(base, a), "Anne");
  EXPECT_EQ(Lu(a).Ident, ident);
}

// A civility of 0 is stored as the empty civility; one that names nothing is refused 11; a
// civility deleted moves its presidents to the empty civility.
TEST_F(PresidentsConseilEssai, Civilities) {
  const std::uint32_t a = Nouveau("Martin");
  ASSERT_EQ(ChangerCivilite(a, madame), TTroisCodes{});
  EXPECT_EQ(TParticipantConseil::GetNomAvecCivilite(base, GPC_President, a), "Mme Martin");
  ASSERT_EQ(ChangerCivilite(a, 0), TTroisCodes{});
  EXPECT_EQ(Lu(a).Civilite, vide);
  EXPECT_EQ(ChangerCivilite(a, 777), RefusPresident(11, 777));

  const std::uint32_t dr = Civilite("Dr");
  ASSERT_EQ(ChangerCivilite(a, dr), TTroisCodes{});
  EXPECT_EQ(TPresidentsConseil::DeCivilite(base, dr), std::vector<std::uint32_t>{a});
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(SupprimerCivilite(base, dr, false, &r), r), TTroisCodes{});
  EXPECT_EQ(Lu(a).Civilite, vide);
}

// Deleting a president deletes his unavailabilities, not another genre's person's of the same
// number; in mode 1 everything stays. The uses tell both links.
TEST_F(PresidentsConseilEssai, DeletionTakesHisUnavailabilities) {
  const std::uint32_t a = Nouveau("Petit");
  const std::uint32_t sienne = Dependant(DependantIndisponibilite, a, GPC_President);
  const std::uint32_t autre = Dependant(DependantIndisponibilite, a, GPC_Autre);
  TNetGenre* presidents = TPresidentsConseil::Table(base);
  EXPECT_EQ(UtilisationsGenre(presidents, a, UtilisationPresidentCours | UtilisationPresidentIndisponibilite),
            UtilisationPresidentIndisponibilite);
  TNetGenre* indisponibilites = TIndisponibiliteParticipantConseil::Table(base);
  Courant(a);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(SupprimerPresidentConseilCourant(base, false, &r, 1), r), TTroisCodes{});
  EXPECT_TRUE(TPresidentsConseil::Existe(base, a));
  EXPECT_TRUE(indisponibilites->Existe(sienne));
  ASSERT_EQ(CodesApresAppel(SupprimerPresidentConseilCourant(base, false, &r), r), TTroisCodes{});
  EXPECT_FALSE(TPresidentsConseil::Existe(base, a));
  EXPECT_FALSE(indisponibilites->Existe(sienne));
  EXPECT_TRUE(indisponibilites->Existe(autre));
}

// The council courses he presides are counted as his uses. When a course cannot be left
// without president (this base's courses are written raw, so the timetable access refuses their
// write-back), his deletion is refused and nothing changes; the council fixture deletes one whose
// courses the program made.
TEST_F(PresidentsConseilEssai, DeletionOfAPresidentOfCouncilCourses) {
  const std::uint32_t a = Nouveau("Roux");
  const std::uint32_t sienne = Dependant(DependantIndisponibilite, a, GPC_President);
  TypeCours c;
  c.StatutCours = SC_ConseilDeClasse;
  c.PresidentConseil = a;
  const std::uint32_t cours = Ajouter(GenreCours, &c);
  EXPECT_EQ(TPresidentsConseil::CoursPresides(base, a), std::vector<std::uint32_t>{cours});
  EXPECT_EQ(UtilisationsGenre(TPresidentsConseil::Table(base), a, UtilisationPresidentCours),
            UtilisationPresidentCours);
  Courant(a);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(SupprimerPresidentConseilCourant(base, false, &r), r), RefusPresident(9, a));
  EXPECT_TRUE(TPresidentsConseil::Existe(base, a));
  EXPECT_TRUE(TIndisponibiliteParticipantConseil::Table(base)->Existe(sienne));
  TypeCours lu;
  ASSERT_TRUE(TypeQo::LireArticle(Table(GenreCours)->Curseur(), cours, &lu));
  EXPECT_EQ(lu.PresidentConseil, a);
}

// A civility that names nothing fails the check; the correction gives the empty civility.
TEST_F(PresidentsConseilEssai, CheckOfTheCivility) {
  const std::uint32_t dr = Civilite("Dr");
  const std::uint32_t a = Nouveau("Noir");
  ASSERT_EQ(ChangerCivilite(a, dr), TTroisCodes{});
  ASSERT_TRUE(Table(GenreCivilite)->AllerA(dr));
  ASSERT_EQ(Table(GenreCivilite)->SupprimerArticleCourant(), nullptr);
  TNetGenre* t = TPresidentsConseil::Table(base);
  const std::string texte = VerifierTableGenre(t, false);
  EXPECT_NE(texte.find("NumeroCivilite incorrect pour le PresidentConseil"), std::string::npos) << texte;
  (void)VerifierTableGenre(t, true);
  EXPECT_EQ(Lu(a).Civilite, vide);
  EXPECT_EQ(VerifierTableGenre(t, false), "");
}

// Before 14 one field of 31 characters holds the whole name: trimmed, cut at its first blank;
// before 11.0.5.0 a name of 19 characters alone.
TEST_F(PresidentsConseilEssai, OlderLayouts) {
  const TVersionLogiciel v13 = TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0),
                         v11050 = TVersionLogiciel::Nouvelle("ZOK", 11, 0, 5, 0),
                         v11049 = TVersionLogiciel::Nouvelle("ZOK", 11, 0, 4, 9),
                         v14 = TVersionLogiciel::Nouvelle("ZOK", 14, 0, 0, 0);
  EXPECT_EQ(ClassePourEntete(GenrePresidentConseil, v14), "TNetPresidentConseil");
  EXPECT_EQ(ClassePourEntete(GenrePresidentConseil, v13), "TNetPresidentConseilAvant14000");
  EXPECT_EQ(ClassePourEntete(GenrePresidentConseil, v11050), "TNetPresidentConseilAvant14000");
  EXPECT_EQ(ClassePourEntete(GenrePresidentConseil, v11049), "TNetPresidentConseilAvant11050");
  const TFormeAncienne* forme13 = FormePourEntete(GenrePresidentConseil, v13);
  const TFormeAncienne* forme11 = FormePourEntete(GenrePresidentConseil, v11049);
  ASSERT_NE(forme13, nullptr);
  ASSERT_NE(forme11, nullptr);
  const std::uint32_t identVide = TNetQo::IdentDeNumeroDe(TableCivilite(base), vide);

  struct Cas {
    std::string Complet;
    std::string Nom;
    std::string Prenom;
  };
  const std::string trente(30, 'n');
  for (const Cas& c : {Cas{"A B C", "A", "B C"}, Cas{"   Dupont Marie  ", "Dupont", "Marie"}, Cas{"Seul", "Seul", ""},
                       Cas{"X " + std::string(29, 'p'), "X", std::string(29, 'p')}, Cas{trente + "z", trente, ""}}) {
    SCOPED_TRACE(c.Complet);
    std::array<std::uint8_t, 40> ancien{};
    std::memcpy(ancien.data() + 4, &identVide, 4);
    ancien[8] = static_cast<std::uint8_t>(c.Complet.size());
    std::memcpy(ancien.data() + 9, c.Complet.data(), c.Complet.size());
    TypePresidentConseil relu;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenrePresidentConseil, *forme13, base, ancien.data(), &relu));
    EXPECT_EQ(LireTexteCourt(&relu.Nom), c.Nom);
    EXPECT_EQ(LireTexteCourt(&relu.Prenom), c.Prenom);
    EXPECT_EQ(relu.Civilite, vide);
    EXPECT_EQ(relu.NomComplet.Longueur, 0);
  }
  std::array<std::uint8_t, 28> ancien{};
  std::memcpy(ancien.data() + 4, &identVide, 4);
  ancien[8] = 19;
  std::memcpy(ancien.data() + 9, "Jean-Pierre Lefevre", 19);
  TypePresidentConseil relu;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenrePresidentConseil, *forme11, base, ancien.data(), &relu));
  EXPECT_EQ(LireTexteCourt(&relu.Nom), "Jean-Pierre Lefevre");
  EXPECT_EQ(LireTexteCourt(&relu.Prenom), "");
  // A length byte past the field's width, or a civility not found, is refused.
  ancien[8] = 20;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenrePresidentConseil, *forme11, base, ancien.data(), &relu));
  ancien[8] = 3;
  const std::uint32_t inconnue = 9999;
  std::memcpy(ancien.data() + 4, &inconnue, 4);
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenrePresidentConseil, *forme11, base, ancien.data(), &relu, &echec));
  EXPECT_EQ(echec, "Civilite inexistante");
}

// The stored record at its offsets comes back whole; the dump never shows the address, the
// e-mail or the telephones.
TEST_F(PresidentsConseilEssai, StoredRecordAndDump) {
  const std::uint32_t a = Nouveau("Blanc", "Rose");
  TypePresidentConseil m = Lu(a);
  EcrireTexteCourt(&m.Adresse4, LargeurAdressePresidentConseil, "12 rue des Lilas");
  EcrireTexteCourt(&m.CodePostal, 5, "75001");
  EcrireTexteCourt(&m.EMail, 50, "rose@example.org");
  EcrireTexteCourt(&m.TelephonePortable, 20, "0600000000");
  m.AvecSMS = 1;
  Courant(a);
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ModifierPresidentConseilSurModele(base, &m, &r), r), TTroisCodes{});
  std::array<std::uint8_t, TailleReseauPresidentConseil> reseau{};
  const TypePresidentConseil ecrit = Lu(a);
  ASSERT_TRUE(ConvertirVersReseau(GenrePresidentConseil, base, &ecrit, reseau.data()));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau.data() + 40), 4), "Rose");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau.data() + 170), 2), "12");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau.data() + 203), 5), "75001");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau.data() + 217), 4), "rose");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau.data() + 289), 4), "0600");
  EXPECT_EQ(reseau[309], 1);
  TypePresidentConseil relu;
  ASSERT_TRUE(ConvertirVersMemoire(GenrePresidentConseil, base, reseau.data(), &relu));
  EXPECT_EQ(LireTexteCourt(&relu.EMail), "rose@example.org");

  const std::string dump = TParticipantConseil::Tracer(base, GPC_President, a);
  EXPECT_NE(dump.find("Nom = 'Blanc';"), std::string::npos) << dump;
  for (const char* secret : {"Lilas", "75001", "rose@", "0600"}) EXPECT_EQ(dump.find(secret), std::string::npos) << dump;
}

}  // namespace
}  // namespace brevanor::test
