// GEP students: the older layouts of the base file and the number in the establishment they
// held as a number, the round trip of the current layout, the required regimes, the checks by
// year kind, the unique names, the recognition, the departure, the dump, the orders by year
// kind and by address line, the deletion with its cascade and the merge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/people/Pays.h"
#include "model/reference/ElevesGEP.h"
#include "netbase/Fusion.h"

namespace brevanor::test {

namespace {

// Records that go with the GEP student they name and whose deletion is always refused, so that
// a deletion of a GEP student reaching one is refused as a whole.
TResultat* elevesGEPRefuserLien(TOrdreDBReseauModal* o) {
  const std::uint32_t n = static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible();
  return o->TraiterForme(944, 9, n, [&] { LeverErreurParCode(9, n); });
}
extern const TGenreTable GenreLienRefusantEleveGEPEssai;
constexpr std::array lienRefusantChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    EnCascade(ChampReference("NumeroEleveGEP", offsetof(TypeNombreEssai, Valeur), 4, "ELEVEGEP",
                             "EleveGEP inexistant", 11),
              "TOrdreSupprimerTableauDeLiensRefusantsEssai"),
};
constinit const TClasseOrdreGenre lienRefusantOrdres[] = {
    {"TOrdreSupprimerLienRefusantEssai", &GenreLienRefusantEleveGEPEssai, lienRefusantChamps, FormeOrdre::Unitaire,
     -1, nullptr, nullptr, {}, &elevesGEPRefuserLien},
    {"TOrdreSupprimerTableauDeLiensRefusantsEssai", &GenreLienRefusantEleveGEPEssai, lienRefusantChamps,
     FormeOrdre::SupprimerTableau, -1, nullptr, "TOrdreSupprimerLienRefusantEssai"},
};
constinit const TGenreTable GenreLienRefusantEleveGEPEssai{
    .Nom = "LIENREFUSANTELEVEGEPESSAI", .ClasseTable = "TNetLienRefusantEleveGEPEssai", .Module = 944,
    .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 8, .Champs = lienRefusantChamps,
    .Ordres = lienRefusantOrdres};

}  // namespace

class ElevesGEP : public BaseReferencesGEP {
 protected:
  void SetUp() override {
    for (const TGenreTable& g : GenresReferencesEleveEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    if (GenreParNom(GenreLienRefusantEleveGEPEssai.Nom) == nullptr) {
      ASSERT_TRUE(EnregistrerGenre(GenreLienRefusantEleveGEPEssai)) << DefautDeclaration(GenreLienRefusantEleveGEPEssai);
    }
    BaseReferencesGEP::SetUp();
    Preparer();
  }
  // The empty regime and exit regime, as every base that holds GEP students has them.
  void Preparer() { RegimesVides(regimeVide, sortieVide); }
  TNetGenre* Eleves() const { return Table(GenreEleveGEP); }
  // A GEP MEF of that code.
  std::uint32_t MEFGEP(std::string_view code) {
    TypeMEFGEP m;
    EcrireTexteCourt(&m.Code, 6, code);
    return Ajouter(GenreMEFGEP, &m);
  }
  TypeEleveGEP Modele(std::string_view nom, std::string_view prenom = "", double date = 0) {
    TypeEleveGEP e = TEleveGEP::InitialiserArticle(base);
    EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP, nom);
    EcrireTexteCourt(&e.Prenom, LargeurNomEleveGEP, prenom);
    e.Date = date;
    return e;
  }
  std::uint32_t Nouveau(const TypeEleveGEP& e) { return Ajouter(GenreEleveGEP, &e); }
  TypeEleveGEP Lu(std::uint32_t n) {
    TypeEleveGEP e;
    EXPECT_TRUE(TEleveGEP::LireArticle(base, n, e)) << n;
    return e;
  }
  TTroisCodes Refus(bool reussi, TResultatParCode* r) {
    EXPECT_FALSE(reussi);
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  }
  // Saves the base in the version's layout and reads it back in that version: the student of
  // that surname as read.
  TypeEleveGEP RelireEnVersion(int majeur, int mineur, int release, std::string_view nom) {
    EXPECT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(static_cast<std::uint8_t>(majeur), static_cast<std::uint8_t>(mineur), static_cast<std::uint8_t>(release));
    TResultat* r = base->LireFichiers(nullptr);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    TypeEleveGEP e;
    for (std::uint32_t p = 1; p <= Eleves()->NombreArticles(); ++p) {
      const std::uint32_t n = TypeQo::ArticleALaPosition(Eleves()->Curseur(), p, 0);
      if (TEleveGEP::LireArticle(base, n, e) && LireTexteCourt(&e.Nom) == nom) return e;
    }
    ADD_FAILURE() << nom;
    return e;
  }

  std::uint32_t regimeVide = 0, sortieVide = 0;
};

TEST_F(ElevesGEP, AnOlderNumberInTheEstablishmentBecomesText) {
  for (const auto& [numero, texte] : std::vector<std::pair<std::uint32_t, std::string>>{
           {42, "00042"}, {7, "00007"}, {123456, "123456"}, {0, ""}})
    EXPECT_EQ(ConvertirNumeroDansEtablissement(numero), texte) << numero;
  // A base of 11.x holds the number as a number.
  OuvrirEnVersion(11, 0, 0);
  Preparer();
  TypeEleveGEP e = Modele("Martin");
  e.NumeroAncien = 42;  // the number an older layout writes
  (void)Nouveau(e);
  const TypeEleveGEP lu = RelireEnVersion(11, 0, 0, "Martin");
  EXPECT_EQ(LireTexteCourt(&lu.NumeroDansEtablissement), "00042");
}

// 12.0.5: the 280-byte reader (25-character address lines, the town at 212, no country, no
// other first names, IdPrv unknown, year kind 1 at its defaults); 14.0.1: all but IdPrv.
TEST_F(ElevesGEP, OlderLayoutsReadWhatTheyHeld) {
  const std::string ligne32(32, 'a');
  for (const auto& [majeur, mineur, release, ancienne] :
       std::vector<std::tuple<int, int, int, bool>>{{12, 0, 5, true}, {14, 0, 1, false}}) {
    SCOPED_TRACE(Formater("%d.%d.%d", {majeur, mineur, release}));
    OuvrirEnVersion(static_cast<std::uint8_t>(majeur), static_cast<std::uint8_t>(mineur), static_cast<std::uint8_t>(release));
    Preparer();
    const std::uint32_t ville = NumeroVilleOuCreer(base, "Lyon", "69");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPays(base, "Italie", "", "", &r)) << Codes(r);
    const std::uint32_t pays = TypeQo::ArticleCourant(TPays::Table(base)->Curseur());
    const std::uint32_t mef = MEFGEP("M1");
    TypeEleveGEP e = Modele("Durand", "Paul", 40000);
    EcrireTexteCourt(&e.Prenom2, LargeurNomEleveGEP, "Marie");
    EcrireTexteCourt(&e.Adresse1, LargeurAdresseEleveGEP, ligne32);
    EcrireTexteCourt(&e.Adresse2, LargeurAdresseEleveGEP, "Rue B");
    EcrireTexteCourt(&e.Adresse4, LargeurAdresseEleveGEP, "Cedex");
    EcrireTexteCourt(&e.Telephone, LargeurTelephoneEleveGEP, "0102030405");
    e.Ville = ville;
    e.Pays = pays;
    e.IdPrv = 7;
    e.Annees[1].MEF = mef;
    e.DateSortieEtablissement = 41000;
    (void)Nouveau(e);
    const TypeEleveGEP lu = RelireEnVersion(majeur, mineur, release, "Durand");
    EXPECT_EQ(LireTexteCourt(&lu.Prenom), "Paul");
    EXPECT_EQ(lu.Date, 40000);
    EXPECT_EQ(LireTexteCourt(&lu.Telephone), "0102030405");
    EXPECT_EQ(LireTexteCourt(&lu.Adresse1), ancienne ? ligne32.substr(0, 25) : ligne32);
    EXPECT_EQ(LireTexteCourt(&lu.Adresse2), "Rue B");
    EXPECT_NE(lu.Ville, 0u);
    EXPECT_EQ(lu.IdPrv, -1);
    EXPECT_EQ(LireTexteCourt(&lu.Prenom2), ancienne ? "" : "Marie");
    EXPECT_EQ(LireTexteCourt(&lu.Adresse4), ancienne ? "" : "Cedex");
    EXPECT_EQ(lu.Pays != 0, !ancienne);
    EXPECT_EQ(lu.Annees[1].MEF != 0, !ancienne);
    EXPECT_NE(lu.Annees[1].Regime, 0u);  // the defaults of a year kind: the empty regime
    EXPECT_EQ(lu.DateSortieEtablissement, ancienne ? 0 : 41000);
  }
}

// The current layout keeps what every year kind and the contact fields hold; a regime or an
// exit regime must name a record.
TEST_F(ElevesGEP, TheCurrentLayoutRoundTripsAndTheRegimesAreRequired) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRegimeSortie::Creer(base, "LIB", "Sortie libre", &r)) << Codes(r);
  const std::uint32_t sortie = TypeQo::ArticleCourant(TRegimeSortie::Table(base)->Curseur());
  TypeEleveGEP e = Modele("Bernard", "Luc", 40100);
  EcrireTexteCourt(&e.Telephone, LargeurTelephoneEleveGEP, "0607080910");
  EcrireTexteCourt(&e.Adresse1, LargeurAdresseEleveGEP, "1 rue A");
  EcrireTexteCourt(&e.Adresse3, LargeurAdresseEleveGEP, "Bât. C");
  EcrireTexteCourt(&e.CodePostal, LargeurCodePostalEleveGEP, "75001");
  EcrireTexteCourt(&e.EMail, LargeurEMailEleveGEP, "luc@example.org");
  e.DateSortieEtablissement = 41500.5;
  e.Annees[1].RegimeSortie = sortie;
  e.IdPrv = 12;
  (void)Nouveau(e);
  Rouvrir();
  ASSERT_TRUE(TEleveGEP::ChercherParNomPrenomDate(base, "Bernard", "Luc", 40100));
  const TypeEleveGEP lu = Lu(Courant(GenreEleveGEP));
  EXPECT_EQ(LireTexteCourt(&lu.Telephone), "0607080910");
  EXPECT_EQ(LireTexteCourt(&lu.Adresse1), "1 rue A");
  EXPECT_EQ(LireTexteCourt(&lu.Adresse3), "Bât. C");
  EXPECT_EQ(LireTexteCourt(&lu.CodePostal), "75001");
  EXPECT_EQ(LireTexteCourt(&lu.EMail), "luc@example.org");
  EXPECT_EQ(lu.DateSortieEtablissement, 41500.5);
  EXPECT_EQ(lu.IdPrv, 12);
  EXPECT_EQ(lu.Annees[0].RegimeSortie, sortieVide);
  EXPECT_NE(lu.Annees[1].RegimeSortie, lu.Annees[0].RegimeSortie);

  std::array<std::uint8_t, TailleReseauEleveGEP> reseau{};
  for (const auto& [regime, sortieNulle, texte] :
       std::vector<std::tuple<bool, bool, std::string>>{{true, false, "Regime inexistant"},
                                                        {false, true, "RegimeSorite inexistant"}}) {
    TypeEleveGEP casse = lu;
    if (regime) casse.Annees[1].Regime = 0;
    if (sortieNulle) casse.Annees[0].RegimeSortie = 0;
    std::string echec;
    EXPECT_FALSE(ConvertirVersReseau(GenreEleveGEP, base, &casse, reseau.data(), &echec));
    EXPECT_EQ(echec, texte);
  }
}

// A regime of none is corrected to the empty regime; a MEF missing for one year kind is
// corrected for that kind only, whatever other students were corrected for.
TEST_F(ElevesGEP, TheChecksCorrectEachYearKindOnItsOwn) {
  const std::uint32_t mef0 = MEFGEP("M0"), mef1 = MEFGEP("M1");
  const std::uint32_t gardee = MEFGEP("M2");
  TypeEleveGEP a = Modele("A");
  a.Annees[0].MEF = mef0;
  a.Annees[1].MEF = gardee;
  const std::uint32_t premier = Nouveau(a);
  TypeEleveGEP b = Modele("B");
  b.Annees[0].MEF = gardee;
  b.Annees[1].MEF = mef1;
  b.Annees[0].Regime = 0;
  const std::uint32_t second = Nouveau(b);
  for (const std::uint32_t m : {mef0, mef1}) {
    ASSERT_TRUE(Table(GenreMEFGEP)->AllerA(m));
    ASSERT_EQ(Table(GenreMEFGEP)->SupprimerArticleCourant(), nullptr);
  }
  std::string texte = VerifierTable(Eleves(), false);
  EXPECT_NE(texte.find("MEF"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Regime"), std::string::npos) << texte;
  texte = VerifierTable(Eleves(), true);
  EXPECT_EQ(Lu(premier).Annees[0].MEF, 0u);
  EXPECT_EQ(Lu(premier).Annees[1].MEF, gardee);
  EXPECT_EQ(Lu(second).Annees[0].MEF, gardee);
  EXPECT_EQ(Lu(second).Annees[1].MEF, 0u);
  EXPECT_EQ(Lu(second).Annees[0].Regime, regimeVide);
  EXPECT_EQ(VerifierTable(Eleves(), false), "");
}

// The creation checks its references in their order, each with its number: guardians 90,
// division 87, town 62, provenance 63, exit reason 64, the three countries 69, the birth town
// 62, then each year kind (0 first) its MEF 88, regime 70 and exit regime 71 (none refused),
// status 65; then the key 37. Another birth date is another student.
TEST_F(ElevesGEP, TheCreationChecksItsReferencesInTheirOrder) {
  (void)Nouveau(Modele("Roux", "Lea", 40300));
  using TCas = std::pair<std::function<void(TypeEleveGEP&)>, TTroisCodes>;
  const std::vector<TCas> cas{
      {[](TypeEleveGEP& e) { e.ResponsablesEleveGEP = 4242; e.DivisionGEP = 4243; }, {31, 90, 4242}},
      {[](TypeEleveGEP& e) { e.DivisionGEP = 4243; e.Ville = 4244; }, {31, 87, 4243}},
      {[](TypeEleveGEP& e) { e.Ville = 4244; e.Provenance = 4245; }, {31, 62, 4244}},
      {[](TypeEleveGEP& e) { e.Provenance = 4245; e.MotifSortie = 4246; }, {31, 63, 4245}},
      {[](TypeEleveGEP& e) { e.MotifSortie = 4246; e.Pays = 4247; }, {31, 64, 4246}},
      {[](TypeEleveGEP& e) { e.Pays = 4247; e.PaysNat = 4248; }, {31, 69, 4247}},
      {[](TypeEleveGEP& e) { e.PaysNat = 4248; e.PaysNaissance = 4249; }, {31, 69, 4248}},
      {[](TypeEleveGEP& e) { e.PaysNaissance = 4249; e.VilleNaissance = 4250; }, {31, 69, 4249}},
      {[](TypeEleveGEP& e) { e.VilleNaissance = 4250; e.Annees[0].MEF = 4251; }, {31, 62, 4250}},
      {[](TypeEleveGEP& e) { e.Annees[0].MEF = 4251; e.Annees[0].Regime = 0; }, {31, 88, 4251}},
      {[](TypeEleveGEP& e) { e.Annees[0].Regime = 0; e.Annees[0].RegimeSortie = 0; }, {31, 70, 0}},
      {[](TypeEleveGEP& e) { e.Annees[0].RegimeSortie = 0; e.Annees[0].StatutEleve = 4252; }, {31, 71, 0}},
      {[](TypeEleveGEP& e) { e.Annees[0].StatutEleve = 4252; e.Annees[1].MEF = 4253; }, {31, 65, 4252}},
      {[](TypeEleveGEP& e) { e.Annees[1].MEF = 4253; }, {31, 88, 4253}},
  };
  for (const auto& [changer, attendu] : cas) {
    TypeEleveGEP e = Modele("Blanc", "Lea", 40300);
    changer(e);
    TResultatParCode* r = nullptr;
    const bool reussi = TEleveGEP::CreerSurModele(base, e, &r);
    EXPECT_EQ(Refus(reussi, r), attendu);
  }
  TResultatParCode* r = nullptr;
  bool reussi = TEleveGEP::CreerSurModele(base, Modele("Roux", "Lea", 40300), &r);
  EXPECT_EQ(Refus(reussi, r).CodeSecondaire, 37u);
  EXPECT_TRUE(TEleveGEP::CreerSurModele(base, Modele("Roux", "Lea", 40301), &r)) << Codes(r);
}

// Surname, first name and birth date are unique, the names case ignored; the recognition by
// number wants two of the three, names compared without case nor accents.
TEST_F(ElevesGEP, NamesAreUniqueAndARecognitionIgnoresCaseAndAccents) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TEleveGEP::CreerSurModele(base, Modele("Lefèvre", "Élodie", 40200), &r)) << Codes(r);
  const std::uint32_t n = Courant(GenreEleveGEP);
  const bool reussi = TEleveGEP::CreerSurModele(base, Modele("LEFÈVRE", "élodie", 40200), &r);
  const TTroisCodes c = Refus(reussi, r);
  EXPECT_EQ(c.Code, ModuleEleveGEP);
  EXPECT_EQ(c.CodeSecondaire, 37u);
  ASSERT_TRUE(Eleves()->AllerA(n));
  ASSERT_TRUE(TEleveGEP::ModifierTexte(base, "TOrdreModifierNumeroDansEtablissementEleveGEP", "00042", &r)) << Codes(r);
  // (surname, first name, birth date, recognised)
  for (const auto& [nom, prenom, date, reconnu] : std::vector<std::tuple<std::string, std::string, double, bool>>{
           {"LEFEVRE", "ELODIE", 1, true},
           {"lefevre", "x", 40200, true},
           {"Autre", "elodie", 40200, true},
           {"Autre", "Élodie", 1, false},
           {"Lefèvre", "x", 1, false}}) {
    EXPECT_EQ(TEleveGEP::Reconnaitre(base, "00042", nom, prenom, date), reconnu) << nom << " " << prenom << " " << date;
  }
  EXPECT_FALSE(TEleveGEP::Reconnaitre(base, "00043", "Lefèvre", "Élodie", 40200));
}

// Gone before a date (none: the context's clock); a student with no date of leaving never is.
TEST_F(ElevesGEP, AStudentHasLeftBeforeTheDate) {
  contexte.DefinirHorloge([] { return 45000.0; });
  TypeEleveGEP e = Modele("Parti");
  e.DateSortieEtablissement = 44000;
  const std::uint32_t parti = Nouveau(e);
  const std::uint32_t present = Nouveau(Modele("Present"));
  ASSERT_TRUE(Eleves()->AllerA(parti));
  EXPECT_TRUE(TEleveGEP::Sorti(base, 0));
  EXPECT_FALSE(TEleveGEP::Sorti(base, 43000));
  contexte.DefinirHorloge([] { return 43000.0; });
  EXPECT_FALSE(TEleveGEP::Sorti(base, 0));
  ASSERT_TRUE(Eleves()->AllerA(present));
  EXPECT_FALSE(TEleveGEP::Sorti(base, 99999));
  contexte.DefinirHorloge(nullptr);
}

TEST_F(ElevesGEP, TheDumpOfTheNumberAndTheSurname) {
  const std::uint32_t n = Nouveau(Modele("Martin"));
  EXPECT_EQ(TEleveGEP::Decrire(base, n, (1u << 0) | (1u << 3)), Formater("EleveGEP : N°%d; Nom = 'Martin';", {n}));
  EXPECT_EQ(TEleveGEP::Decrire(base, 4242, ~0u, "", 2), DumpInconnu("EleveGEP", 4242, 2, ""));
}

// A year order writes the block of its year kind (its low 7 bits) and refuses another kind; the
// address order writes lines 1 to 4 and refuses another; texts are cut to their widths.
TEST_F(ElevesGEP, YearAndAddressOrdersWriteTheirBlockOrLine) {
  const std::uint32_t a = Nouveau(Modele("A")), b = Nouveau(Modele("B"));
  TPossede<TArrayOfNumero> tableau(Creer<TArrayOfNumero>());
  tableau->Ajouter(a);
  tableau->Ajouter(b);
  const auto classes = [&](std::uint32_t n) {
    const TypeEleveGEP e = Lu(n);
    return std::pair{LireTexteCourt(&e.Annees[0].NomClasse), LireTexteCourt(&e.Annees[1].NomClasse)};
  };
  TResultatParCode* r = nullptr;
  // The class name of one year kind, cut to 16; 0x80 | 0 is kind 0.
  ASSERT_TRUE(Eleves()->AllerA(a));
  ASSERT_TRUE(TEleveGEP::ModifierNomClasse(base, "1ERE-S-CLASSE-LONGUE", 1, &r)) << Codes(r);
  EXPECT_EQ(classes(a), (std::pair<std::string, std::string>{"", "1ERE-S-CLASSE-LO"}));
  ASSERT_TRUE(TEleveGEP::ModifierNomClasse(base, "TS1", 0x80 | 0, &r)) << Codes(r);
  EXPECT_EQ(classes(a), (std::pair<std::string, std::string>{"TS1", "1ERE-S-CLASSE-LO"}));
  bool reussi = TEleveGEP::ModifierNomClasse(base, "X", 2, &r);
  EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleEleveGEP, 4, a}));
  r = nullptr;
  // An array order hands its year kind to each element.
  const std::uint32_t mef = MEFGEP("M1");
  ASSERT_TRUE(TEleveGEP::ModifierAnneeTableau(base, "TOrdreModifierMEFGEPTableauElevesGEP", tableau.get(), mef, 1, &r))
      << Codes(r);
  for (const std::uint32_t n : {a, b}) {
    EXPECT_EQ(Lu(n).Annees[1].MEF, mef);
    EXPECT_EQ(Lu(n).Annees[0].MEF, 0u);
  }
  // A regime order refuses none.
  reussi = TEleveGEP::ModifierAnnee(base, "TOrdreModifierRegimeEleveGEP", 0, 0, &r);
  EXPECT_EQ(Refus(reussi, r).CodeSecondaire, 11u);
  r = nullptr;

  ASSERT_TRUE(Eleves()->AllerA(b));
  ASSERT_TRUE(TEleveGEP::ModifierAdresse(base, "2 rue B", 2, &r)) << Codes(r);
  TypeEleveGEP lu = Lu(b);
  EXPECT_EQ(LireTexteCourt(&lu.Adresse2), "2 rue B");
  for (const std::int32_t ligne : {0, 5, -1}) {
    reussi = TEleveGEP::ModifierAdresse(base, "X", ligne, &r);
    EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleEleveGEP, 4, b})) << ligne;
    r = nullptr;
  }
  ASSERT_TRUE(TEleveGEP::ModifierTexte(base, "TOrdreModifierNomEleveGEP", std::string(30, 'N'), &r)) << Codes(r);
  lu = Lu(b);
  EXPECT_EQ(LireTexteCourt(&lu.Nom), std::string(25, 'N'));
  // A student that is not there: 3.
  reussi = TEleveGEP::Sur(base, 4242, &r, [&] { return TEleveGEP::ModifierAdresse(base, "X", 1, &r); });
  EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleEleveGEP, 3, 4242}));
}

// A deletion clears the students naming the GEP student; a refused step (a record going with
// the student whose deletion is refused) leaves everything as it was. Checking only writes
// nothing.
TEST_F(ElevesGEP, ADeletionClearsItsStudentsInOneTransaction) {
  const std::uint32_t g = Nouveau(Modele("Martin"));
  TypeEleve eleve;
  EcrireTexteCourt(&eleve.Nom, LongueurNomEleve, "Martin");
  eleve.EleveGEP = g;
  for (auto& a : eleve.InfosScolarite) {
    a.Regime = regimeVide;
    a.RegimeSortie = sortieVide;
  }
  const std::uint32_t e = Ajouter(GenreEleve, &eleve);
  TypeNombreEssai lien;
  lien.Valeur = g;
  const std::uint32_t l = Ajouter(GenreLienRefusantEleveGEPEssai, &lien);

  const auto avant = InstantaneGenres(base);
  ASSERT_TRUE(Eleves()->AllerA(g));
  TResultatParCode* r = nullptr;
  bool reussi = TEleveGEP::Supprimer(base, false, &r);
  EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleEleveGEP, 9, g}));
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_TRUE(Table(GenreLienRefusantEleveGEPEssai)->AllerA(l));
  ASSERT_EQ(Table(GenreLienRefusantEleveGEPEssai)->SupprimerArticleCourant(), nullptr);
  const auto sansLien = InstantaneGenres(base);
  ASSERT_TRUE(Eleves()->AllerA(g));
  r = nullptr;
  EXPECT_TRUE(TEleveGEP::Supprimer(base, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), sansLien);
  ASSERT_TRUE(Eleves()->AllerA(g));
  ASSERT_TRUE(TEleveGEP::Supprimer(base, false, &r)) << Codes(r) << TexteResultat(r);
  EXPECT_FALSE(TEleveGEP::Existe(base, g));
  TypeEleve lu;
  ASSERT_TRUE(TEleve::LireArticle(base, e, lu));
  EXPECT_EQ(lu.EleveGEP, 0u);
}

// Deleting a regime or an exit regime reaches the GEP students carrying it: those of year kind
// 1 get the empty article in that kind only; checking only writes nothing; the empty article a
// GEP student carries may not go, even forced.
TEST_F(ElevesGEP, ARegimeDeletionGivesTheEmptyArticleInItsYearKindOnly) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TListeLibellee::Creer(GenreRegime, base, "Internat A", &r)) << Codes(r);
  const std::uint32_t interne = Courant(GenreRegime);
  ASSERT_TRUE(TListeLibellee::Creer(GenreRegime, base, "Externat B", &r)) << Codes(r);
  const std::uint32_t externe = Courant(GenreRegime);
  ASSERT_TRUE(TRegimeSortie::Creer(base, "LIB", "Sortie libre", &r)) << Codes(r);
  const std::uint32_t libre = Courant(GenreRegimeSortie);
  TypeEleveGEP m = Modele("Martin");
  m.Annees[0].Regime = externe;
  m.Annees[1].Regime = interne;
  m.Annees[1].RegimeSortie = libre;
  ASSERT_TRUE(TEleveGEP::CreerSurModele(base, m, &r)) << Codes(r);
  const std::uint32_t n = Courant(GenreEleveGEP);

  // (the deletion of the current article in the mode, forced)
  const std::vector<std::pair<std::string, std::function<bool(std::uint8_t, bool)>>> suppressions{
      {"regime", [&](std::uint8_t mode, bool forcer) { return TListeLibellee::Supprimer(GenreRegime, base, forcer, &r, mode); }},
      {"exit regime", [&](std::uint8_t mode, bool forcer) { return TRegimeSortie::Supprimer(base, forcer, &r, mode); }}};
  for (const auto& [quoi, supprimer] : suppressions) {
    SCOPED_TRACE(quoi);
    const bool regime = quoi == "regime";
    ASSERT_TRUE(Table(regime ? GenreRegime : GenreRegimeSortie)->AllerA(regime ? interne : libre));
    const auto avant = InstantaneGenres(base);
    EXPECT_TRUE(supprimer(1, false)) << Codes(r);
    EXPECT_EQ(InstantaneGenres(base), avant);
    ASSERT_TRUE(supprimer(0, false)) << Codes(r);
    const TypeEleveGEP lu = Lu(n);
    EXPECT_EQ(regime ? lu.Annees[1].Regime : lu.Annees[1].RegimeSortie, regime ? regimeVide : sortieVide);
    EXPECT_EQ(lu.Annees[0].Regime, externe);
    EXPECT_EQ(lu.Annees[0].RegimeSortie, sortieVide);

    const std::uint32_t vide = regime ? regimeVide : sortieVide;
    ASSERT_TRUE(Table(regime ? GenreRegime : GenreRegimeSortie)->AllerA(vide));
    const bool reussi = supprimer(0, true);
    EXPECT_EQ(Refus(reussi, r), (TTroisCodes{regime ? GenreRegime.Module : ModuleRegimeSortie, 38, vide}));
    r = nullptr;
  }
}

// A merge translates the references; a division without counterpart leaves the student out of
// a conversion and is emptied otherwise; a student of the same names and date stands for the
// existing one.
TEST_F(ElevesGEP, AMergeTranslatesTheReferencesOrLeavesTheStudentOut) {
  for (const std::uint8_t genre : {1, 3}) {
    SCOPED_TRACE(int(genre));
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeRegime regimeSource;
    TypeRegimeSortie sortieSource;  // the empty articles of the other base
    std::uint32_t regime = 0, sortie = 0;
    ASSERT_EQ(TableDuGenre(autre, "REGIME")->Creer(&regimeSource, regime), nullptr);
    ASSERT_EQ(TableDuGenre(autre, "REGIMESORTIE")->Creer(&sortieSource, sortie), nullptr);
    TypeDivisionGEP d;
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, "HORS");
    std::uint32_t division = 0;
    ASSERT_EQ(TableDuGenre(autre, "DIVISIONGEP")->Creer(&d, division), nullptr);
    const auto source = [&](const std::string& nom, std::uint32_t div) {
      TypeEleveGEP e;
      EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP, nom);
      for (auto& a : e.Annees) {
        a.Regime = regime;
        a.RegimeSortie = sortie;
      }
      e.DivisionGEP = div;
      std::uint32_t n = 0;
      EXPECT_EQ(TableDuGenre(autre, "ELEVEGEP")->Creer(&e, n), nullptr);
    };
    const std::string suffixe = std::to_string(genre);
    const std::uint32_t existant = Nouveau(Modele("Existant" + suffixe));
    source("EXISTANT" + suffixe, 0);
    source("Nouveau" + suffixe, 0);
    source("Divise" + suffixe, division);
    const std::uint32_t avant = Eleves()->NombreArticles();
    TResultat* r = FusionnerGenres(base, autre, {GenreParNom("REGIME"), GenreParNom("REGIMESORTIE"), &GenreEleveGEP},
                                   0, nullptr, genre);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    EXPECT_TRUE(TEleveGEP::Existe(base, existant));
    ASSERT_TRUE(TEleveGEP::ChercherParNomPrenomDate(base, "Nouveau" + suffixe, "", 0));
    const TypeEleveGEP nouveau = Lu(Courant(GenreEleveGEP));
    EXPECT_TRUE(TableDuGenre(base, "REGIME")->Existe(nouveau.Annees[0].Regime));
    const bool divise = TEleveGEP::ChercherParNomPrenomDate(base, "Divise" + suffixe, "", 0);
    EXPECT_EQ(divise, genre != 3);
    if (divise) {
      EXPECT_EQ(Lu(Courant(GenreEleveGEP)).DivisionGEP, 0u);
    }
    EXPECT_EQ(Eleves()->NombreArticles(), avant + (genre == 3 ? 1 : 2));
    Liberer(autre);
  }
}

}  // namespace brevanor::test
