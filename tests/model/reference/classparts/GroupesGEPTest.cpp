// GEP groups: the stored record and its references, the name unique within an establishment,
// the searches by establishment and contract, the deletion with its cascade (one transaction,
// checking only writes nothing), the older layouts of the base file, the contract and
// establishment checks and the text dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/FauxServicesClasses.h"
#include "model/GenresEssai.h"
#include "model/OutilsClasses.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGroupesGEP.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/Fusion.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

// Establishments and contracts, until their kinds come: a number each.
constexpr std::array groupesGEPNombreChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
// References are resolved by the name of the kind, so this small kind must be called ETABLISSEMENT
// for the GEP groups to find it. Its stored size is 8: two integers of four bytes at 0 and 4.
constinit const TGenreTable GenreEtablissementGEPEssai{
    .Nom = "ETABLISSEMENT", .ClasseTable = "TNetEtablissementEssai", .Module = 951,
    .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 8, .Champs = groupesGEPNombreChamps};
// The field table is shared with the establishments; the separate name, class and module keep the
// two kinds apart in the registry.
constinit const TGenreTable GenreContratGEPEssai{
    .Nom = "CONTRAT", .ClasseTable = "TNetContratEssai", .Module = 952,
    .TailleMemoire = sizeof(TypeNombreEssai), .TailleReseau = 8, .Champs = groupesGEPNombreChamps};

// The groups of the timetable, until their kind comes: a GEP group and its name, changed by
// field orders so that the order path can undo them.
struct TypeGroupeLieEssai {
  // Held in memory only: the field table below does not list it, and the stored record starts with
  // the ident.
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  // The record number of the GEP group, 0 for none. In the stored record it becomes the ident of
  // that GEP group.
  std::uint32_t GroupeGEP = 0;
  // A copy of the GEP group's name, which does not follow by itself: releasing the link has to
  // empty it as well as the number.
  TTexteCourt<16> NomGroupeGEP;
};
// The kind points to its orders and each order points back to the kind, so one of them must be
// declared first. Without extern this line would define the constant instead of declaring it.
extern const TGenreTable GenreGroupeLieEssai;
constexpr std::array groupesLiesChamps{
    ChampEntier("Ident", offsetof(TypeGroupeLieEssai, Ident), 0),
    ChampReference("NumeroGroupeGEP", offsetof(TypeGroupeLieEssai, GroupeGEP), 4, "GROUPEGEP",
                   "Groupe GEP Inexistant", 11),
    ChampTexte("NomGroupeGEP", offsetof(TypeGroupeLieEssai, NomGroupeGEP), 8, 16),
};
// One order for each field the cascade changes. The last text selects the field by its name in the
// table above, and the fixture creates the orders by their class names, so a name changed here
// must be changed there too.
constinit const TClasseOrdreGenre groupesLiesOrdres[] = {
    {"TOrdreModifierGroupeGEPGroupeLieEssai", &GenreGroupeLieEssai, groupesLiesChamps, FormeOrdre::ModifierChamp, 1,
     "NumeroGroupeGEP"},
    {"TOrdreModifierNomGroupeGEPGroupeLieEssai", &GenreGroupeLieEssai, groupesLiesChamps, FormeOrdre::ModifierChamp,
     2, "NomGroupeGEP"},
};
// The name field starts at 8 and takes a length byte and 16 characters, up to 25; the record is
// rounded up to 28.
constinit const TGenreTable GenreGroupeLieEssai{
    .Nom = "GROUPELIEESSAI", .ClasseTable = "TNetGroupeLieEssai", .Module = 953,
    .TailleMemoire = sizeof(TypeGroupeLieEssai), .TailleReseau = 28, .Champs = groupesLiesChamps,
    .Ordres = groupesLiesOrdres};

// A base that claims the version it is given. The kinds choose their reader from the header, so a
// test can write and read the layout of an older version.
class GroupesGEPBaseVersion : public TNetBaseZoK {
 public:
  GroupesGEPBaseVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur, std::uint8_t mineur,
                        std::uint8_t release)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur), Mineur(mineur), Release(release) {}
  TVersionLogiciel EnteteCourante() override {
    return TVersionLogiciel::Nouvelle("ZOK", Majeur, Mineur, Release, 0);
  }

 private:
  std::uint8_t Majeur, Mineur, Release;
};

}  // namespace

// Base, fake services and records shared by the tests. Tests may replace the base, but record
// numbers held in the fields belong to the base in which they were created, and Preparer must then
// fill them again.
class GroupesGEP : public BaseGenresEssai {
 protected:
  void SetUp() override {
    // The registry outlives a test, so a kind already entered by an earlier test is left as it is.
    // This comes before the parent's SetUp so that the kinds are known when the tables of the base
    // are declared from the registry.
    for (const TGenreTable* g : {&GenreEtablissementGEPEssai, &GenreContratGEPEssai, &GenreGroupeLieEssai})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseGenresEssai::SetUp();
    Preparer();
  }
  // The context holds pointers to the two fakes, which are members of this fixture; they are taken
  // out before the parent dismantles the rest.
  void TearDown() override {
    InstallerServicesGroupesGEP(contexte, 0, nullptr);
    InstallerServicesClasses(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  // Installs the fakes, then adds the records and gives their numbers to the fakes, in that order
  // since the numbers do not exist earlier. The layout test calls it again after changing the
  // base. The empty-code contract is not announced here: a test that needs it sets ContratVide
  // itself.
  void Preparer() {
    InstallerServicesClasses(contexte, 0, &classes);
    InstallerServicesGroupesGEP(contexte, 0, &services);
    etab = AjouterNombre(GenreEtablissementGEPEssai, 1);
    autreEtab = AjouterNombre(GenreEtablissementGEPEssai, 2);
    contrat = AjouterNombre(GenreContratGEPEssai, 1);
    contratVide = AjouterNombre(GenreContratGEPEssai, 2);
    // This is the main establishment, the one used when a file gives none or a check finds a wrong
    // one.
    classes.Etablissement = etab;
    services.Etablissements = {{etab, "Lycée Hugo"}, {autreEtab, "Collège Sand"}};
    services.Contrats = {{contrat, "3 Privé sous contrat"}};
    // Finds the linked groups by walking the whole table by position, from 1. The list receives
    // record numbers, which are what the release below expects, not positions.
    services.Groupes = [this](std::uint32_t gep) {
      std::vector<std::uint32_t> liste;
      TNetGenre* t = Table(GenreGroupeLieEssai);
      for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
        TypeGroupeLieEssai g;
        // Returns the number of the record read, 0 when there is none at that position.
        const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, &g);
        if (n != 0 && g.GroupeGEP == gep) liste.push_back(n);
      }
      return liste;
    };
    // Releases one group with two orders, the number then the name, in the mode of the caller, so
    // that a check writes nothing. Going through orders rather than direct writes is what lets a
    // later refusal undo them. Null means success.
    services.Retirer = [this](std::uint32_t groupe, std::uint8_t mode) -> TResultat* {
      for (const char* classe : {"TOrdreModifierGroupeGEPGroupeLieEssai", "TOrdreModifierNomGroupeGEPGroupeLieEssai"}) {
        TOrdreDBReseauModal* o = CreerOrdreGenre(GenreGroupeLieEssai, classe, Table(GenreGroupeLieEssai), mode);
        static_cast<TOrdreDBReseauUnitaire*>(o)->SetNumeroCible(groupe);
        // Both orders carry their value at index 0 but of different types, a text or a number; the
        // class name tells which, as only the second contains "Nom".
        if (std::string(classe).find("Nom") != std::string::npos)
          o->SetChaine(0, "");
        else
          o->SetCardinal(0, 0);
        TResultatParCode* r = nullptr;
        // The first refusal ends the release, and its result passes to the caller.
        if (!ExecuterOrdreGenre(o, &r)) return r;
      }
      return nullptr;
    };
  }
  // Declaring this overload hides the parent's one that takes a kind, hence the using line after
  // it.
  TNetGenre* Table() const { return TableGroupeGEP(base); }
  using BaseGenresEssai::Table;
  // Adds the record directly instead of running the creation order, so it can make states the
  // order would refuse, such as the establishment 0 of the check test. The headcount 24 and the
  // ANFF "A1" are the values the layout, merge and dump tests expect to find again.
  std::uint32_t Nouveau(std::string_view nom, std::uint32_t etablissement, std::uint32_t contratDuGroupe = 0) {
    TypeGroupeGEP g;
    InitialiserGroupeGEP(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, nom);
    g.Etablissement = etablissement;
    g.Contrat = contratDuGroupe;
    g.Effectif = 24;
    EcrireTexteCourt(&g.ANFF, LongueurANFFGroupeGEP, "A1");
    return Ajouter(GenreGroupeGEP, &g);
  }
  // A missing record fails the test without stopping it, and the caller then receives a default
  // record.
  TypeGroupeGEP Lu(std::uint32_t n) const {
    TypeGroupeGEP g;
    EXPECT_TRUE(LireGroupeGEP(base, n, g)) << n;
    return g;
  }
  // Copies the name as it is now, so the GEP group must already exist.
  std::uint32_t GroupeLie(std::uint32_t gep) {
    TypeGroupeLieEssai g;
    g.GroupeGEP = gep;
    EcrireTexteCourt(&g.NomGroupeGEP, 16, NomGroupeGEP(base, gep));
    return Ajouter(GenreGroupeLieEssai, &g);
  }
  TypeGroupeLieEssai LuLie(std::uint32_t n) {
    TypeGroupeLieEssai g;
    EXPECT_TRUE(TypeQo::LireArticle(Table(GenreGroupeLieEssai)->Curseur(), n, &g)) << n;
    return g;
  }
  // The bytes of every record of the GEP groups and of the groups pointing to them.
  std::vector<std::vector<std::uint8_t>> Instantane() {
    std::vector<std::vector<std::uint8_t>> octets;
    // The order of the tables is fixed and records are taken by position, so two snapshots of an
    // unchanged base compare equal.
    for (TNetGenre* t : {Table(), Table(GenreGroupeLieEssai)})
      for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p) {
        // Each kind has its own record size in memory, so the buffer is sized from the table being
        // read.
        std::vector<std::uint8_t> a(t->Genre().TailleMemoire);
        (void)TypeQo::LireALaPosition(t->Curseur(), 0, p, a.data());
        octets.push_back(a);
      }
    return octets;
  }

  // Both fakes are installed by address; the tests change their fields afterwards and the base
  // sees the change at once.
  TFauxServicesClasses classes;
  TFauxServicesGroupesGEP services;
  // Record numbers, not idents; 0 is no record.
  std::uint32_t etab = 0, autreEtab = 0, contrat = 0, contratVide = 0;
};

TEST_F(GroupesGEP, AGEPGroupRoundTripsItsStoredRecordAndNamesEachBrokenReference) {
  const std::uint32_t n = Nouveau("2NDE-ESP", autreEtab, contrat);
  TypeGroupeGEP g = Lu(n);
  // Set so that byte 28 differs from the zero the buffer starts with.
  g.Traite = 1;
  std::array<std::uint8_t, TailleReseauGroupeGEP> reseau{};
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreGroupeGEP, base, &g, reseau.data(), &echec)) << echec;
  // Copies four bytes at an offset, since a byte buffer may not be read directly through an
  // integer pointer.
  const auto entier = [&](std::size_t o) {
    std::uint32_t v = 0;
    std::memcpy(&v, reseau.data() + o, 4);
    return v;
  };
  EXPECT_EQ(entier(0), g.Ident);
  // The name is a length byte followed by up to 16 characters, so it ends before 21 and the
  // headcount starts at the next multiple of four, 24. The ANFF has the same form at 29: length 2,
  // then its characters.
  EXPECT_EQ(reseau[4], 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reseau.data() + 5), 8), "2NDE-ESP");
  EXPECT_EQ(entier(24), 24u);
  EXPECT_EQ(reseau[28], 1);
  EXPECT_EQ(reseau[29], 2);
  EXPECT_EQ(reseau[30], 'A');
  // References are stored as idents, while the record in memory holds record numbers; this
  // conversion is what fails when the target is gone.
  EXPECT_EQ(entier(36), TNetQo::IdentDeNumeroDe(Table(GenreEtablissementGEPEssai), autreEtab));
  EXPECT_EQ(entier(40), TNetQo::IdentDeNumeroDe(Table(GenreContratGEPEssai), contrat));
  TypeGroupeGEP relu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreGroupeGEP, base, reseau.data(), &relu, &echec)) << echec;
  // The whole structure is compared, so a field in memory that the stored record does not carry
  // must match too.
  EXPECT_EQ(std::memcmp(&relu, &g, sizeof g), 0);

  // One reference is broken at a time, on a fresh copy, so that the message can be tied to its
  // field.
  for (const auto& [champ, attendu] : std::vector<std::pair<std::uint32_t TypeGroupeGEP::*, std::string>>{
           {&TypeGroupeGEP::Etablissement, "Etablissement Inexistant"}, {&TypeGroupeGEP::Contrat, "Contrat inexistant"}}) {
    TypeGroupeGEP casse = g;
    casse.*champ = 4242;
    echec.clear();
    EXPECT_FALSE(ConvertirVersReseau(GenreGroupeGEP, base, &casse, reseau.data(), &echec)) << attendu;
    EXPECT_EQ(echec, attendu);
  }
}

// Read from the base file, an unknown contract ident is no contract, without report; an
// unknown establishment is kept at none and reported. A request refuses both.
TEST_F(GroupesGEP, TheBaseFileDropsAnUnknownContractSilentlyAndReportsAnUnknownEstablishment) {
  const TypeGroupeGEP g = Lu(Nouveau("1S1", etab, contrat));
  // 40 is the place of the contract ident in the stored record and 36 that of the establishment.
  for (const auto& [decalage, rapport] : std::vector<std::pair<std::size_t, std::string>>{
           {40, ""}, {36, "Etablissement Inexistant"}}) {
    std::array<std::uint8_t, TailleReseauGroupeGEP> reseau{};
    ASSERT_TRUE(ConvertirVersReseau(GenreGroupeGEP, base, &g, reseau.data()));
    const std::uint32_t inconnu = 4242;
    // The ident is replaced in the stored bytes, because converting a record that holds a wrong
    // number would fail before there was anything to read.
    std::memcpy(reseau.data() + decalage, &inconnu, 4);
    TypeGroupeGEP lu;
    // With the file flag a broken reference is no error: reading goes on, and what must be
    // reported is put in the list of the table.
    TErreur* e = Table()->DeserialiserArticle(reseau.data(), &lu, TNetQo::DrapeauLectureFichier);
    EXPECT_EQ(e, nullptr) << decalage;
    Liberer(e);
    // Takes the list and leaves it empty, so that the second round does not see the report of the
    // first.
    const std::vector<std::string> invalides = std::exchange(Table()->ReferencesInvalidesLues(), {});
    EXPECT_EQ(invalides, rapport.empty() ? std::vector<std::string>{} : std::vector<std::string>{rapport});
    EXPECT_EQ(decalage == 40 ? lu.Contrat : lu.Etablissement, 0u);
    // The other fields are still read when a reference is dropped.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&lu.Nom.Caracteres), lu.Nom.Longueur), "1S1");
    // The same bytes without the file flag are treated as a request, where each of the two unknown
    // idents is an error.
    e = Table()->DeserialiserArticle(reseau.data(), &lu, 0);
    EXPECT_NE(e, nullptr) << decalage;
    Liberer(e);
  }
}

TEST_F(GroupesGEP, ANameIsUniqueWithinAnEstablishmentOnly) {
  // Announced before the first creation, since a new GEP group takes its contract from here.
  services.ContratVide = contratVide;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGroupeGEP(base, etab, "TS-SPE-MATHS", &r)) << Codes(r);
  // A creation leaves the table on the new record; this is how the tests learn its number.
  const std::uint32_t premier = TypeQo::ArticleCourant(Table()->Curseur());
  ASSERT_TRUE(CreerGroupeGEP(base, autreEtab, "TS-SPE-MATHS", &r)) << Codes(r);
  const std::uint32_t autre = TypeQo::ArticleCourant(Table()->Curseur());
  EXPECT_NE(autre, premier);
  // A new GEP group takes the empty-code contract; a name is cut to 16.
  EXPECT_EQ(Lu(premier).Contrat, contratVide);
  // The name has 21 characters; the first 16 are kept and the last five dropped.
  ASSERT_TRUE(CreerGroupeGEP(base, etab, "UN-NOM-BIEN-TROP-LONG", &r)) << Codes(r);
  EXPECT_EQ(NomGroupeGEP(base, TypeQo::ArticleCourant(Table()->Curseur())), "UN-NOM-BIEN-TROP");

  // The same name in one establishment, whatever the case: 37 with the GEP group that has it;
  // in check-only mode too.
  for (std::uint8_t mode : {0, 1}) {
    EXPECT_FALSE(CreerGroupeGEP(base, etab, "ts-spe-maths", &r, mode));
    // The three codes are the module, the reason and the record concerned: here the GEP group that
    // already has the name, not the one refused.
    EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 37, premier})) << int(mode);
    Liberer(r);
  }
  // So does a renaming or a move into the other establishment; a change of case is no clash.
  EXPECT_TRUE(ModifierNomGroupeGEP(base, autre, "ts-spe-maths", &r)) << Codes(r);
  ASSERT_TRUE(CreerGroupeGEP(base, autreEtab, "1ERE-LV2", &r)) << Codes(r);
  const std::uint32_t lv2 = TypeQo::ArticleCourant(Table()->Curseur());
  EXPECT_FALSE(ModifierNomGroupeGEP(base, lv2, "TS-spe-MATHS", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 37, autre}));
  Liberer(r);
  // The move fails because the name goes along: it was free where the group stood, but is taken in
  // the target establishment.
  EXPECT_FALSE(ModifierEtablissementGroupeGEP(base, autre, etab, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 37, premier}));
  Liberer(r);
  // An establishment that does not exist is a missing reference; a missing GEP group is 3.
  EXPECT_FALSE(CreerGroupeGEP(base, 4242, "X", &r));
  // A refused creation has no record to name, so the third code is NumeroAucun.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 11, NumeroAucun}));
  Liberer(r);
  EXPECT_FALSE(ModifierEffectifGroupeGEP(base, 4242, 3, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 3, 4242}));
  Liberer(r);

  // The search ignores case and places the table on the record found.
  EXPECT_TRUE(ChercherGroupeGEPParNom(base, autreEtab, "ts-spe-maths"));
  EXPECT_EQ(TypeQo::ArticleCourant(Table()->Curseur()), autre);
  // The name exists, but in the first establishment, so a search in the other one must not find
  // it.
  EXPECT_FALSE(ChercherGroupeGEPParNom(base, autreEtab, "UN-NOM-BIEN-TROP"));
}

TEST_F(GroupesGEP, FieldOrdersWriteTheirFieldTextsCutToTheirWidths) {
  const std::uint32_t n = Nouveau("6A-LV1", etab), m = Nouveau("6B-LV1", etab);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierEffectifGroupeGEP(base, n, 17, &r)) << Codes(r);
  ASSERT_TRUE(ModifierTraiteGroupeGEP(base, n, true, &r)) << Codes(r);
  // The ANFF holds four characters, so "B2XYZ" is kept as "B2XY".
  ASSERT_TRUE(ModifierANFFGroupeGEP(base, n, "B2XYZ", &r)) << Codes(r);
  ASSERT_TRUE(ModifierContratTableauGroupesGEP(base, {n, m}, contrat, &r)) << Codes(r);
  const TypeGroupeGEP g = Lu(n);
  EXPECT_EQ(g.Effectif, 17u);
  EXPECT_EQ(g.Traite, 1);
  EXPECT_EQ(LireTexteCourt(&g.ANFF), "B2XY");
  // Each order writes its own field; the name must come through the others unchanged.
  EXPECT_EQ(LireTexteCourt(&g.Nom), "6A-LV1");
  EXPECT_EQ(g.Contrat, contrat);
  EXPECT_EQ(Lu(m).Contrat, contrat);
  // The text function has no record argument and reads the current one, so the table is placed
  // first.
  ASSERT_TRUE(Table()->AllerA(n));
  EXPECT_EQ(TraiteGroupeGEPTexte(base), MotBooleenDump(1));
  // A contract that does not exist is refused; the array order answers under code 4.
  EXPECT_FALSE(ModifierContratTableauGroupesGEP(base, {n, 4242}, contratVide, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 4u);
  Liberer(r);
}

TEST_F(GroupesGEP, WalksByEstablishmentFollowTheNamesAndByContractCrossEstablishments) {
  const std::uint32_t c = Nouveau("C", etab, contrat);
  // The lower case shows that the walk ignores case: by character code "C" would come before "a".
  // Creating it after "C" also rules out creation order.
  const std::uint32_t a = Nouveau("a", etab);
  const std::uint32_t b = Nouveau("B", autreEtab, contrat);
  const std::uint32_t z = Nouveau("Z", autreEtab, contrat);
  std::vector<std::uint32_t> vus;
  std::vector<std::uint32_t> courants;
  (void)PourChaqueGroupeGEPDEtablissement(base, etab, [&](std::uint32_t n) {
    vus.push_back(n);
    // The visitor may rely on the current record: the walk places the table on each record before
    // the call.
    courants.push_back(TypeQo::ArticleCourant(Table()->Curseur()));
    // False asks for the next record; true would end the walk.
    return false;
  });
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{a, c}));
  EXPECT_EQ(courants, vus);
  EXPECT_EQ(NombreGroupesGEPDEtablissement(base, autreEtab), 2u);

  std::vector<std::uint32_t> deContrat;
  EXPECT_EQ(GroupesGEPDeContrat(base, contrat, deContrat), 3u);
  // Only the content matters here, so the list is sorted. The expected order follows the creation
  // of the records, whose numbers increase.
  std::sort(deContrat.begin(), deContrat.end());
  EXPECT_EQ(deContrat, (std::vector<std::uint32_t>{c, b, z}));
  // A walk stops on the visitor's answer.
  std::uint32_t visites = 0;
  // Three records match, but the visitor answers true on the second: the walk ends there and
  // returns true.
  EXPECT_TRUE(PourChaqueGroupeGEPDeContrat(base, contrat, [&](std::uint32_t) { return ++visites == 2; }));
  EXPECT_EQ(visites, 2u);
}

TEST_F(GroupesGEP, DeletingAGEPGroupEmptiesTheGroupsThatPointedToItThenDeletesIt) {
  const std::uint32_t gep = Nouveau("2NDE-ALL", etab, contrat);
  const std::uint32_t autre = Nouveau("2NDE-ESP", etab, contrat);
  // The third group is linked to the other GEP group and must come through the first deletion
  // unchanged.
  const std::uint32_t g1 = GroupeLie(gep), g2 = GroupeLie(gep), g3 = GroupeLie(autre);
  const TypeGroupeLieEssai lie = LuLie(g1);
  ASSERT_EQ(LireTexteCourt(&lie.NomGroupeGEP), "2NDE-ALL");

  // Checking only: the cascade is asked in mode 1 and the base stays as it was, byte for byte.
  const auto avant = Instantane();
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerGroupeGEP(base, gep, &r, 1)) << Codes(r);
  EXPECT_EQ(Instantane(), avant);
  // One request covers both linked groups.
  ASSERT_EQ(services.Liens.size(), 1u);
  EXPECT_EQ(services.Liens[0].Mode, 1);

  // A refusal of the last step undoes the groups already released: all or nothing.
  services.RefuserLiens = true;
  EXPECT_FALSE(SupprimerGroupeGEP(base, gep, &r));
  // A refusal from the cascade is reported as 9 on the GEP group to delete, not on the linked
  // group.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 9, gep}));
  Liberer(r);
  // Equality with the snapshot taken before the check proves that released links and names came
  // back, not just that the GEP group survived.
  EXPECT_EQ(Instantane(), avant);

  services.RefuserLiens = false;
  ASSERT_TRUE(SupprimerGroupeGEP(base, gep, &r)) << Codes(r);
  EXPECT_FALSE(ExisteGroupeGEP(base, gep));
  for (std::uint32_t g : {g1, g2}) {
    EXPECT_EQ(LuLie(g).GroupeGEP, 0u);
    EXPECT_EQ(LuLie(g).NomGroupeGEP.Longueur, 0) << g;
  }
  EXPECT_EQ(LuLie(g3).GroupeGEP, autre);
  // The fake keeps a record of the earlier attempts too, so the last entry is the one of this
  // deletion.
  EXPECT_EQ(services.Liens.back().GroupeGEP, gep);
  EXPECT_EQ(services.Liens.back().Mode, 0);

  // Without the services the cascade cannot be known: refused, nothing deleted.
  InstallerServicesGroupesGEP(contexte, 0, nullptr);
  EXPECT_FALSE(SupprimerGroupeGEP(base, autre, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupeGEP, 9, autre}));
  Liberer(r);
  EXPECT_TRUE(ExisteGroupeGEP(base, autre));
  // The services are put back before the array deletion, which would otherwise be refused in the
  // same way.
  InstallerServicesGroupesGEP(contexte, 0, &services);
  // The array deletion runs the same cascade on each.
  EXPECT_TRUE(SupprimerTableauDeGroupesGEP(base, {autre}, &r)) << Codes(r);
  EXPECT_FALSE(ExisteGroupeGEP(base, autre));
  EXPECT_EQ(LuLie(g3).GroupeGEP, 0u);
}

TEST_F(GroupesGEP, OlderLayoutsOfTheBaseFileAreCompletedFromTheBase) {
  // (version, reader, establishment read, contract read)
  for (const auto& [majeur, mineur, release, lecteur, etablissementLu, contratLu] :
       std::vector<std::tuple<int, int, int, std::string, bool, bool>>{
           {10, 5, 0, "TNetGroupeGEPAvant1100", false, false},
           {11, 0, 0, "TNetGroupeGEPAvant1101", true, false},
           {11, 0, 1, "TNetGroupeGEPAvant1300", true, true},
           {12, 3, 0, "TNetGroupeGEPAvant1300", true, true},
           {13, 0, 0, "TNetGroupeGEP", true, true}}) {
    // Frees the base and opens another on the same path with the version of the row. The version
    // parts are copied into the capture by name because structured bindings could not be captured
    // by reference before C++20.
    const auto ouvrir = [&, majeur = majeur, mineur = mineur, release = release] {
      Liberer(base);
      base = brevanor::Creer<GroupesGEPBaseVersion>(&contexte, Chemin(), majeur, mineur, release);
      // The header comes before the tables: declaring them picks the reader from the version,
      // which is checked just below.
      base->DefinirEntete(base->EnteteCourante());
      base->DeclarerTablesDe(RegistreGenresTables());
    };
    ouvrir();
    ASSERT_EQ(Table()->NomLecteur(), lecteur);
    // The new base is empty, so the fixture's records are made again and their numbers refreshed
    // before use.
    Preparer();
    // Must follow Preparer, which gives the contract its number in this base.
    services.ContratVide = contratVide;
    (void)Nouveau("3EME-LATIN", autreEtab, contrat);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    // The second opening starts from an empty base, so what is read below comes from the file and
    // not from memory.
    ouvrir();
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    // A layout without establishment is completed with the main one: the group of 10.5.0, written
    // under the second establishment, is found under the first.
    ASSERT_TRUE(ChercherGroupeGEPParNom(base, etablissementLu ? autreEtab : etab, "3EME-LATIN")) << lecteur;
    const TypeGroupeGEP g = Lu(TypeQo::ArticleCourant(Table()->Curseur()));
    EXPECT_EQ(g.Effectif, 24u) << lecteur;
    EXPECT_EQ(LireTexteCourt(&g.ANFF), "A1") << lecteur;
    // In 11.0.0, for example, the establishment is stored but not the contract, so the group keeps
    // the first and receives the empty-code contract.
    EXPECT_EQ(g.Contrat, contratLu ? contrat : contratVide) << lecteur;
    // The form noted while reading must be back to 0 once the record has been completed.
    EXPECT_EQ(g.FormeLue, 0u) << lecteur;
  }
}

// The contract 0 is right while the base has no empty-code contract; once it has one, 0 is
// corrected to it. An establishment that does not exist is corrected to the main one.
TEST_F(GroupesGEP, TheContractAndEstablishmentChecksCorrectInPlace) {
  // Three cases: no contract, a real contract and no establishment. The middle one is the control
  // that the correction must not touch.
  const std::uint32_t sans = Nouveau("4EME-A", etab, 0);
  const std::uint32_t avec = Nouveau("4EME-B", etab, contrat);
  const std::uint32_t perdu = Nouveau("4EME-C", 0, contrat);
  // False asks for a report without correction, so the same faults can still be found by the later
  // calls.
  std::string texte = BaseClassesEssai::VerifierTable(Table(), false);
  EXPECT_EQ(texte.find("NumeroContrat incorrect"), std::string::npos) << texte;
  EXPECT_NE(texte.find("NumeroEtablissement incorrect pour le GroupeGEP GroupeGEP : " + Formater("N°%d;", {perdu})),
            std::string::npos)
      << texte;

  // The record has not changed, but contract 0 becomes wrong as soon as the base has an empty-code
  // contract.
  services.ContratVide = contratVide;
  texte = BaseClassesEssai::VerifierTable(Table(), false);
  EXPECT_NE(texte.find("NumeroContrat incorrect pour le GroupeGEP GroupeGEP : " + Formater("N°%d;", {sans})), std::string::npos)
      << texte;
  texte = BaseClassesEssai::VerifierTable(Table(), true);
  EXPECT_NE(texte.find("Correction NumeroContrat pour le GroupeGEP "), std::string::npos) << texte;
  EXPECT_NE(texte.find("Correction NumeroEtablissement pour le GroupeGEP "), std::string::npos) << texte;
  EXPECT_EQ(Lu(sans).Contrat, contratVide);
  EXPECT_EQ(Lu(avec).Contrat, contrat);
  EXPECT_EQ(Lu(perdu).Etablissement, etab);
  // A second check after the correction has nothing to say, which shows that the corrected values
  // pass the same rules.
  EXPECT_EQ(BaseClassesEssai::VerifierTable(Table(), false), "");
}

TEST_F(GroupesGEP, TheDumpShowsTheEstablishmentsNameAndTheContractsText) {
  const std::uint32_t n = Nouveau("TL-PHILO", autreEtab, contrat);
  // The three text functions read the current record.
  ASSERT_TRUE(Table()->AllerA(n));
  EXPECT_EQ(EtablissementGroupeGEPTexte(base), "Collège Sand");
  EXPECT_EQ(ContratGroupeGEPTexte(base), "3 Privé sous contrat");
  EXPECT_EQ(ANFFGroupeGEPTexte(base), "A1");
  const TypeGroupeGEP g = Lu(n);
  // The mask clears the bit of value 2 and keeps the others; the last argument gives the two
  // leading spaces.
  EXPECT_EQ(DecrireGroupeGEP(base, n, ~0u & ~2u, "fin", 2),
            Formater("  GroupeGEP : N°%d; Ident = %d; Nom = 'TL-PHILO'; Effectif = 24; Traite = %s; ANFF = 'A1'; "
                     "Etablissement = Collège Sand; Contrat = 3 Privé sous contrat; fin",
                     {n, g.Ident, MotBooleenDump(0)}));
  EXPECT_EQ(DecrireGroupeGEPArticle(base, 4242, ~0u, "", 1), DumpInconnu("GroupeGEP", 4242, 1, ""));
}

// A merge finds a GEP group again by establishment and name, or creates it; a GEP group
// whose establishment has no correspondent is left out, a contract without one becomes the
// empty-code contract.
TEST_F(GroupesGEP, AMergeFindsAGEPGroupAgainByEstablishmentAndNameOrCreatesIt) {
  services.ContratVide = contratVide;
  // Created under the second establishment, to which the source establishment is mapped below.
  const std::uint32_t existant = Nouveau("1ES-A", autreEtab, contrat);
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  // Adds to the source base, whose record numbers are separate from those of the destination.
  const auto nombre = [&](const TGenreTable& genre, std::uint32_t valeur) {
    TypeNombreEssai n;
    n.Valeur = valeur;
    return AjouterDans(autre, genre, &n);
  };
  // Both exist in the source, but the first alone gets a correspondence, which is what leaves
  // "1ES-C" out.
  const std::uint32_t sEtab = nombre(GenreEtablissementGEPEssai, 1), sSans = nombre(GenreEtablissementGEPEssai, 2);
  const std::uint32_t sContrat = nombre(GenreContratGEPEssai, 1);
  const auto source = [&](std::string_view nom, std::uint32_t etablissement) {
    TypeGroupeGEP g;
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, nom);
    g.Etablissement = etablissement;
    g.Contrat = sContrat;
    g.Effectif = 31;
    return AjouterDans(autre, GenreGroupeGEP, &g);
  };
  // The first differs from the existing name in case only and must be matched to it; the second
  // has no equal and is created.
  const std::uint32_t sMeme = source("1es-a", sEtab), sNouveau = source("1ES-B", sEtab);
  (void)source("1ES-C", sSans);
  auto* parametres = brevanor::Creer<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  // The correspondences have to exist before one can be added by hand, and the merge then adds
  // those of the GEP groups.
  parametres->Correspondances.CreerCorrespondancesFusion();
  // Source establishment 1 is sent to the destination's second one on purpose, so that a match on
  // equal values would give the wrong result.
  ASSERT_TRUE(parametres->Correspondances.AjouterCorrespondanceFusion(TableDuGenre(autre, "ETABLISSEMENT"), sEtab,
                                                                      autreEtab));
  TResultat* r = TCustomNetTable::Fusionner(Table(), TableGroupeGEP(autre), parametres);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  // The existing group and "1ES-B"; "1es-a" adds nothing and "1ES-C" is left out.
  EXPECT_EQ(NombreGroupesGEP(base), 2u);
  ASSERT_TRUE(ChercherGroupeGEPParNom(base, autreEtab, "1ES-B"));
  const std::uint32_t cree = TypeQo::ArticleCourant(Table()->Curseur());
  // The source contract was given no correspondence, so its number is not carried over.
  EXPECT_EQ(Lu(cree).Contrat, contratVide);
  EXPECT_EQ(Lu(cree).Effectif, 31u);
  EXPECT_EQ(Lu(existant).Effectif, 24u);  // found again, not changed
  for (auto [ancien, nouveau] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{sMeme, existant}, {sNouveau, cree}}) {
    // The translation replaces the number in place, hence the copy.
    std::uint32_t n = ancien;
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(n, TableGroupeGEP(autre)));
    EXPECT_EQ(n, nouveau);
  }
  // The parameters refer to the source base, so they are freed before it.
  Liberer(parametres);
  Liberer(autre);
}

TEST_F(GroupesGEP, TheKindGivesEveryAbstractOrder) {
  // An empty text means that no abstract order lacks its class.
  EXPECT_EQ(DefautOrdresAbstraits(GenreGroupeGEP, OrdresAbstraitsGroupesGEP()), "");
}

// The establishment and contract of these orders travel as the base's record numbers: a
// number without record reads back as itself with no conversion mark, and is then refused by
// the order's own check (11).
TEST_F(GroupesGEP, EstablishmentAndContractTravelAsLocalNumbers) {
  const std::uint32_t n = Nouveau("TS-SPE", etab, contrat);
  // The order on several groups takes its targets from this array; the others are given it as well
  // but aim at a single number.
  auto tableau = CreerPossede<TArrayOfNumero>();
  (void)tableau->Ajouter(n);
  for (const char* classe : {"TOrdreCreerGroupeGEP", "TOrdreModifierEtablissementGroupeGEP",
                             "TOrdreModifierContratGroupeGEP", "TOrdreModifierContratTableauGroupesGEP"})
    for (std::uint32_t numero : {contratVide, 4242u}) {
      SCOPED_TRACE(testing::Message() << classe << " " << numero);
      TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreGroupeGEP, classe, Table(), 0, tableau.get()));
      ASSERT_NE(o, nullptr);
      // The cast tells the orders with a single target from those without, which must not be given
      // one.
      if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o.get())) u->SetNumeroCible(n);
      o->SetCardinal(0, numero);
      // Writing the request must leave the order itself unchanged, so its mark and number are read
      // again after it.
      const std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
      EXPECT_FALSE(o->GetErreurConversion());
      EXPECT_EQ(o->GetCardinal(0), numero);
      // The order is rebuilt from its class name and bytes alone, as a receiver would do.
      TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, classe, octets);
      EXPECT_FALSE(relu->GetErreurConversion());
      EXPECT_EQ(relu->GetCardinal(0), numero);
    }
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreGroupeGEP, "TOrdreModifierContratGroupeGEP", Table(), 0));
  static_cast<TOrdreDBReseauUnitaire*>(o.get())->SetNumeroCible(n);
  o->SetCardinal(0, 4242);
  // Ownership passes to the execution with the release; the order must not be used afterwards.
  const TTroisCodes refus = ExecuterOrdreCodes(o.release());
  EXPECT_EQ(refus.Code, ModuleGroupeGEP);
  EXPECT_EQ(refus.CodeSecondaire, 11u);
  // The refused order leaves the contract as it was.
  EXPECT_EQ(Lu(n).Contrat, contrat);
}

}  // namespace brevanor::test
