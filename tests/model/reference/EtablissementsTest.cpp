// Establishments: the first establishment of a base, the national number unique case ignored,
// the older layouts of the base file, whether two bases' establishments can be merged and
// how the merge pairs them, the check of the kind of establishment and the text dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsReferencesGEP.h"
#include "model/orders/OptionsFusion.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/Fusion.h"

namespace brevanor::test {

class Etablissements : public BaseReferencesGEP {
 protected:
  std::uint32_t Principal() { return TEtablissement::NumeroPrincipal(base); }
  TypeEtablissement Lu(std::uint32_t n) {
    TypeEtablissement e;
    EXPECT_TRUE(TEtablissement::Lire(base, n, e)) << n;
    return e;
  }
  // Empties the table straight, as a base whose table was left empty.
  void Vider() {
    TNetGenre* t = Table(GenreEtablissement);
    while (t->NombreArticles() > 0) {
      ASSERT_TRUE(t->AllerA(TypeQo::ArticleALaPosition(t->Curseur(), 1, 0)));
      ASSERT_EQ(t->SupprimerArticleCourant(), nullptr);
    }
  }
};

// A new base, and a base read with no establishment, get "BREVANOR" as their main one (rank
// 0, no national number); a read of base 0 refreshes the names of the administration's sources.
TEST_F(Etablissements, ABaseAlwaysStartsWithItsMainEstablishment) {
  ASSERT_EQ(TEtablissement::NombreArticles(base), 1u);
  EXPECT_EQ(TEtablissement::GetNom(base, Principal()), "BREVANOR");
  EXPECT_EQ(TEtablissement::GetNumeroRNE(base, Principal()), "");
  EXPECT_TRUE(TEtablissement::PrincipalSansNumeroRNE(base));
  int rafraichissements = 0;
  ServicesEtablissements(contexte).ActualiserNomsSourcesAdministratives = [&] { ++rafraichissements; };
  // A base file written without any establishment.
  Liberer(base);
  std::filesystem::remove(Chemin());
  base = brevanor::Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DeclarerTablesDe(RegistreGenresTables());
  ASSERT_EQ(TEtablissement::NombreArticles(base), 0u);
  Rouvrir();
  EXPECT_EQ(TEtablissement::NombreArticles(base), 1u);
  EXPECT_EQ(TEtablissement::GetNom(base, Principal()), "BREVANOR");
  EXPECT_EQ(rafraichissements, 1);
  // A table that holds establishments is left as read.
  ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(base, Principal(), "0751234A"));
  (void)Etablissement("Annexe", "0751234B");
  Rouvrir();
  EXPECT_EQ(TEtablissement::NombreArticles(base), 2u);
  EXPECT_EQ(TEtablissement::GetNumeroRNE(base, Principal()), "0751234A");
  EXPECT_EQ(rafraichissements, 2);
  ServicesEtablissements(contexte).ActualiserNomsSourcesAdministratives = nullptr;
}

TEST_F(Etablissements, NationalNumbersAreUniqueCaseIgnored) {
  ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(base, Principal(), "0751234a"));
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  EXPECT_EQ(TEtablissement::NumeroDeNumeroRNE(base, "0751234A"), Principal());
  EXPECT_EQ(TEtablissement::NumeroDeNumeroRNE(base, "0751234b"), annexe);
  EXPECT_EQ(TEtablissement::NumeroDeNumeroRNE(base, "0751234BXYZ"), annexe);  // cut to 8
  EXPECT_TRUE(TEtablissement::NumeroRNEExiste(base, "0751234A"));
  EXPECT_EQ(TEtablissement::NombreAvecNumeroRNE(base), 2u);
  EXPECT_TRUE(TEtablissement::PlusieursEtablissements(base));
  EXPECT_TRUE(TEtablissement::ChercherParRang(base, 1));
  EXPECT_EQ(TEtablissement::NumeroCourant(base), annexe);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(TEtablissement::ModifierNumeroRNE(base, annexe, "0751234A", &r));
  EXPECT_EQ(Codes(r).Code, ModuleEtablissement);
  EXPECT_EQ(Codes(r).CodeSecondaire, 37u);
  Liberer(r);
  EXPECT_EQ(TEtablissement::GetNumeroRNE(base, annexe), "0751234B");
}

// Each older layout reads what it held: before 11.0.1 neither status, mark, origin (taken from
// the GEP files' date) nor export path; before 12 no export path; none of them the numbers of
// the STS source.
TEST_F(Etablissements, OlderLayoutsOfTheBaseFileReadWhatTheyHeld) {
  // (version, status and origin kept, export path kept, STS numbers kept)
  for (const auto& [majeur, mineur, release, statut, chemin, sts] :
       std::vector<std::tuple<int, int, int, bool, bool, bool>>{{10, 5, 0, false, false, false},
                                                               {11, 0, 1, true, false, false},
                                                               {12, 0, 3, true, true, false},
                                                               {12, 0, 7, true, true, true}}) {
    SCOPED_TRACE(Formater("%d.%d.%d", {majeur, mineur, release}));
    OuvrirEnVersion(majeur, mineur, release);
    TypeEtablissement e = TEtablissement::Initialiser();
    EcrireTexteCourt(&e.Nom, 255, "Lycée Hugo");
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0751234A");
    EcrireTexteCourt(&e.Academie, 30, "Paris");
    e.DateFichiersGEP = 40000;
    e.Statut = 1;
    e.Sensible = 1;
    e.OrigineConstruction = OrigineSTSWEB;
    EcrireTexteCourt(&e.CheminExportMorVane, 255, "C:\\export");
    EcrireTexteCourt(&e.NumeroRNESTS, LongueurNumeroRNE, "0751234S");
    e.AnneeScolaireSTS = 2011;
    const std::uint32_t avecDate = Ajouter(GenreEtablissement, &e);
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0751234B");
    e.DateFichiersGEP = 0;
    e.RangEtablissement = 1;
    const std::uint32_t sansDate = Ajouter(GenreEtablissement, &e);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(majeur, mineur, release);
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    const TypeEtablissement lu = Lu(avecDate);
    EXPECT_EQ(LireTexteCourt(&lu.Academie), "Paris");
    EXPECT_EQ(lu.DateFichiersGEP, 40000);
    EXPECT_EQ(lu.Statut, statut ? 1 : 0);
    EXPECT_EQ(lu.Sensible, statut ? 1 : 0);
    EXPECT_EQ(lu.OrigineConstruction, statut ? OrigineSTSWEB : OrigineGEP);
    EXPECT_EQ(Lu(sansDate).OrigineConstruction, statut ? OrigineSTSWEB : OrigineNouvelleBase);
    EXPECT_EQ(LireTexteCourt(&lu.CheminExportMorVane), chemin ? "C:\\export" : "");
    EXPECT_EQ(LireTexteCourt(&lu.NumeroRNESTS), sts ? "0751234S" : "");
    EXPECT_EQ(lu.AnneeScolaireSTS, sts ? 2011 : 0);
  }
}

// The national numbers of each base, each once: whether the merge can pair them, and the flag
// that tells which number the single establishments take.
TEST_F(Etablissements, WhetherTwoBasesEstablishmentsCanBeMerged) {
  const std::string plusieursSansNumero = [] {
    std::string t;
    TraduireCle("WinEtablissementFusionImpossibleEtablissementDansSourceEtAucunDansDestination", t);
    return t;
  }();
  const std::string tropNombreux = [] {
    std::string t;
    TraduireCle("WinEtablissementFusionImpossibleNombreEtablissementTropGrand", t);
    return t;
  }();
  ASSERT_NE(plusieursSansNumero, tropNombreux);
  // (destination's numbers, source's numbers, flags, refusal's text; empty: feasible)
  for (const auto& [destination, source, drapeauxAttendus, refus] :
       std::vector<std::tuple<std::vector<std::string>, std::vector<std::string>, int, std::string>>{
           {{""}, {"0751234A"}, FusionEtablissementNumeroSource, ""},
           {{"0751234A"}, {""}, FusionEtablissementNumeroDestination, ""},
           {{""}, {""}, 0, ""},
           {{"0751234A"}, {"0751234A", "0751234B"}, 0, ""},
           {{"0751234A"}, {"0751234B"}, 0, ""},
           {{"0751234A", "0751234B"}, {""}, FusionEtablissementNumeroChoisi, ""},
           {{""}, {"0751234A", "0751234B"}, 0, plusieursSansNumero},
           {{"0751234A", "0751234B"}, {"0751234C"}, 0, tropNombreux}}) {
    SCOPED_TRACE(::testing::PrintToString(destination) + " <- " + ::testing::PrintToString(source));
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    const auto remplir = [](TNetBase* b, const std::vector<std::string>& numeros) {
      TNetGenre* t = TableDuGenre(b, "ETABLISSEMENT");
      for (std::size_t i = 0; i < numeros.size(); ++i) {
        TypeEtablissement e = TEtablissement::Initialiser();
        e.RangEtablissement = static_cast<std::int32_t>(i);
        EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, numeros[i]);
        std::uint32_t n = 0;
        EXPECT_EQ(t->Creer(&e, n), nullptr);
      }
    };
    Vider();
    remplir(base, destination);
    remplir(autre, source);
    std::uint8_t drapeaux = 0;
    std::string message;
    TResultat* r =
        TEtablissement::AnalyseFaisabiliteFusion(TableDuGenre(autre, "ETABLISSEMENT"), Table(GenreEtablissement), drapeaux, &message);
    EXPECT_EQ(r == nullptr, refus.empty()) << (r != nullptr ? r->Message() : "");
    if (r != nullptr) {
      EXPECT_EQ(r->Message(), "AnalyseFaisabiliteFusionEtablissements : Pas faisable");
    }
    EXPECT_EQ(message, refus);
    EXPECT_EQ(drapeaux, drapeauxAttendus);
    Liberer(r);
    Liberer(autre);
  }
}

// The first pass of a merge of a chosen base analyses the pairing: the flags go to the merge's
// options, a refusal stops the merge and its reason is shown through the message hook; the
// first pass of another kind of merge does not analyse.
TEST_F(Etablissements, TheFirstPassOfAMergeOfAChosenBaseAnalysesThePairing) {
  std::vector<std::string> messages;
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string& texte, std::uint8_t, std::uint8_t) {
    messages.push_back(texte);
    return 1;
  };
  ASSERT_TRUE(TEtablissement::ModifierNumeroRNE(base, Principal(), "0751234A"));
  (void)Etablissement("Annexe", "0751234B");
  std::string tropNombreux;
  TraduireCle("WinEtablissementFusionImpossibleNombreEtablissementTropGrand", tropNombreux);
  // (source's numbers, kind asked, refused, flags)
  for (const auto& [numeros, demande, refuse, drapeauxAttendus] :
       std::vector<std::tuple<std::vector<std::string>, int, bool, int>>{
           {{""}, 1, false, FusionEtablissementNumeroChoisi},
           {{"0751234C"}, 1, true, 0},
           {{"0751234C"}, 3, false, 0}}) {
    SCOPED_TRACE(demande);
    messages.clear();
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    for (const std::string& numero : numeros) {
      TypeEtablissement e = TEtablissement::Initialiser();
      EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, numero);
      std::uint32_t n = 0;
      ASSERT_EQ(TableDuGenre(autre, "ETABLISSEMENT")->Creer(&e, n), nullptr);
    }
    TOptionsFusion options;
    TNetParametresFusion parametres(0, &options);
    parametres.SetBaseSource(autre);
    parametres.SetBaseDestination(base);
    parametres.Genre = 0;
    parametres.GenreDemande = static_cast<std::uint8_t>(demande);
    TResultat* r = TCustomNetTable::Fusionner(Table(GenreEtablissement), TableDuGenre(autre, "ETABLISSEMENT"), &parametres);
    EXPECT_EQ(r != nullptr, refuse);
    Liberer(r);
    EXPECT_EQ(options.DrapeauxEtablissements, drapeauxAttendus);
    EXPECT_EQ(messages, refuse ? std::vector<std::string>{tropNombreux} : std::vector<std::string>{});
    Liberer(autre);
  }
  DialoguesDonnees(contexte).AfficherMessage = nullptr;
}

// A merge of a chosen base: the single establishment without a number takes the other's, so
// that both stand for one; another source establishment comes as a second one. A conversion
// writes the source's main establishment over this base's.
TEST_F(Etablissements, AMergePairsTheEstablishmentsByTheirNationalNumbers) {
  for (const std::uint8_t genre : {1, 3}) {
    SCOPED_TRACE(int(genre));
    Vider();
    (void)Etablissement("Lycée Hugo", "", 0);
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeEtablissement e = TEtablissement::Initialiser();
    EcrireTexteCourt(&e.Nom, 255, "Lycée Victor Hugo");
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0751234A");
    e.Statut = 1;
    std::uint32_t source = 0;
    ASSERT_EQ(TableDuGenre(autre, "ETABLISSEMENT")->Creer(&e, source), nullptr);
    TypeContrat vide;
    std::uint32_t contrat = 0;
    ASSERT_EQ(TableDuGenre(autre, "CONTRAT")->Creer(&vide, contrat), nullptr);
    TypeDivisionGEP d;
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, "2A");
    d.Etablissement = source;
    d.Contrat = contrat;
    std::uint32_t division = 0;
    ASSERT_EQ(TableDuGenre(autre, "DIVISIONGEP")->Creer(&d, division), nullptr);

    TResultat* r = FusionnerGenres(base, autre, {&GenreEtablissement, &GenreContrat, &GenreDivisionGEP}, 0, nullptr, genre);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    EXPECT_EQ(TEtablissement::NombreArticles(base), 1u);
    EXPECT_EQ(TEtablissement::GetNumeroRNE(base, Principal()), "0751234A");
    EXPECT_EQ(TEtablissement::GetNom(base, Principal()), genre == 3 ? "Lycée Victor Hugo" : "Lycée Hugo");
    EXPECT_EQ(TEtablissement::GetStatutPrincipal(base), genre == 3 ? 1 : 0);
    EXPECT_TRUE(TDivisionGEP::ChercherParEtablissementPartieNom(base, Principal(), false, "2A"));
    Liberer(autre);
  }
  // A source with another number besides: it comes as the second establishment.
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  for (const char* numero : {"0751234A", "0751234B"}) {
    TypeEtablissement e = TEtablissement::Initialiser();
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, numero);
    EcrireTexteCourt(&e.Nom, 255, numero);
    e.RangEtablissement = numero[7] == 'A' ? 0 : 1;
    std::uint32_t n = 0;
    ASSERT_EQ(TableDuGenre(autre, "ETABLISSEMENT")->Creer(&e, n), nullptr);
  }
  TResultat* r = FusionnerGenres(base, autre, {&GenreEtablissement});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TEtablissement::NombreArticles(base), 2u);
  const std::uint32_t second = TEtablissement::NumeroDeNumeroRNE(base, "0751234B");
  ASSERT_NE(second, 0u);
  EXPECT_EQ(Lu(second).RangEtablissement, 1);
  Liberer(autre);
}

// An establishment whose kind is missing is reported and, when cured, deleted; the dump
// names the kind below with the detail.
TEST_F(Etablissements, TheKindOfEstablishmentIsCheckedAndDumped) {
  const std::uint32_t lycee = GenreEtablissementEssai("LYCEE");
  const std::uint32_t college = GenreEtablissementEssai("COLLEGE");
  TypeEtablissement e = TEtablissement::Initialiser();
  EcrireTexteCourt(&e.Nom, 255, "Hugo");
  EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0751234A");
  e.RangEtablissement = 1;
  e.GenreEtablissement = lycee;
  const std::uint32_t hugo = Ajouter(GenreEtablissement, &e);
  EcrireTexteCourt(&e.Nom, 255, "Sand");
  EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, "0751234B");
  e.GenreEtablissement = college;
  const std::uint32_t sand = Ajouter(GenreEtablissement, &e);
  EXPECT_EQ(TEtablissement::GetGenre(base, hugo), "LYCEE");
  ASSERT_TRUE(TEtablissement::AllerA(base, hugo));
  EXPECT_EQ(TEtablissement::GetLibelleCompletCourant(base), "LYCEE Hugo - 0751234A");
  EXPECT_EQ(TEtablissement::EtablissementsDeGenre(base, college), std::vector<std::uint32_t>{sand});

  EXPECT_EQ(TEtablissement::Decrire(base, hugo, (1ull << 3) | (1ull << 6) | (1ull << 7) | (1ull << 18), "", 0),
            Formater("Etablissement : Nom = 'Hugo'; GenreEtablissement = %d; NumeroRNE = '0751234A'; Statut = 'PUBLIC';",
                     {lycee}));
  // With the detail, the kind dumped below (a missing one as unknown).
  const std::string ligne = Formater("Etablissement : GenreEtablissement = %d;", {lycee});
  const std::string detail = TEtablissement::Decrire(base, hugo, 1ull << 6, "", 0, false, true);
  EXPECT_EQ(detail.rfind(ligne + "\r\n", 0), 0u) << detail;
  EXPECT_EQ(detail.find("inconnu"), std::string::npos) << detail;

  TNetGenre* genres = Table(GenreGenreEtablissement);
  ASSERT_TRUE(genres->AllerA(college));
  ASSERT_EQ(genres->SupprimerArticleCourant(), nullptr);
  EXPECT_EQ(TEtablissement::Decrire(base, sand, 1ull << 6, "", 0, false, true),
            Formater("Etablissement : GenreEtablissement = %d;", {college}) + "\r\n" +
                DumpInconnu("GenreEtablissement", college, 2, ""));
  std::string texte = VerifierTable(Table(GenreEtablissement), false);
  EXPECT_NE(texte.find("NumeroGenreEtablissement"), std::string::npos) << texte;
  texte = VerifierTable(Table(GenreEtablissement), true);
  EXPECT_FALSE(TEtablissement::Existe(base, sand));
  EXPECT_TRUE(TEtablissement::Existe(base, hugo));
}

}  // namespace brevanor::test
