#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/ParamAncien.h"
#include "netbase/InfosBase.h"
#include "netbase/OutilsZoK.h"
#include "netbase/Transactions.h"
#include "platform/Flux.h"
#include "platform/MotsDePasse.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The program's modules install the model's reading steps and neighbours in every test
// program: these tests read and write the bytes alone, and install their own where they need.
class InfosBaseSansModele : public ::testing::Environment {
 public:
  void SetUp() override {
    Etapes = EtapesLectureInfosBase();
    Voisins = VoisinsInfosBase();
    InstallerEtapesLectureInfosBase({});
    InstallerVoisinsInfosBase({});
  }
  void TearDown() override {
    InstallerEtapesLectureInfosBase(Etapes);
    InstallerVoisinsInfosBase(Voisins);
  }

 private:
  TEtapesLectureInfosBase Etapes;
  TVoisinsInfosBase Voisins;
};
[[maybe_unused]] ::testing::Environment* const infosBaseSansModele =
    ::testing::AddGlobalTestEnvironment(new InfosBaseSansModele);

// The product's control object over a file of its own, writing and reading the base's
// settings record.
class InfosBaseZoK : public BaseZoKEssai {
 protected:
  void SetUp() override {
    BaseZoKEssai::SetUp();
    controle = CreerPossede<TNetControleBaseZoK>(base, ".ZOK");
    controle->AffecterChemin(CheminParametres(), false);
  }
  void TearDown() override {
    controle.reset();
    BaseZoKEssai::TearDown();
  }
  std::string CheminParametres() const { return (reglages.Dossier() / "parametres.ZOK").string(); }

  TPossede<TNetControleBaseZoK> controle;
};

// A record whose every stored field holds a value other than its default, within its bounds:
// 10 sequences of 3 steps (30 steps a day), 6 days.
TypeInfosBase infosCompletes() {
  TypeInfosBase i;
  i.PasParSequence() = 3;
  i.SequencesParJour() = 10;
  i.DureeSequence() = 55.0 / 1440;
  i.PasParJour = 30;
  i.MinutesParPas = 18;
  i.NombreJours() = 6;
  i.PremierJourSemaine() = 1;
  i.NombreSemaines() = 33;
  i.DebutAnnee() = 45537;
  i.FinAnnee() = 45900;
  i.JoursOuvres = 0x3E;
  i.DemiJoursLibres[1][2] = 1;
  i.DemiJoursLibres[0][7] = 1;
  for (std::size_t k = 0; k < i.DemiPension.size(); ++k) i.DemiPension[k] = static_cast<std::uint8_t>(k % 7);
  for (std::size_t s = 0; s < 4; ++s)  // the places of the services within the day
    for (std::size_t o : {std::size_t{4}, std::size_t{8}, 12 + 1472 * s, 16 + 1472 * s}) {
      i.DemiPension[o] = static_cast<std::uint8_t>(10 + s);
      i.DemiPension[o + 1] = i.DemiPension[o + 2] = i.DemiPension[o + 3] = 0;
    }
  i.JoursDemiPension = {1, 0, 1, 1, 0, 1, 1, 0};
  i.InterClasse = {1, 0, 5, 255};
  for (std::size_t k = 0; k < 40; ++k) i.ParametresSite[k] = static_cast<std::uint8_t>(k + 1);
  i.TexteCourt() = "Abc";
  i.DomainesFrequences[1] = TypeDomaineHebdomadaire::AnneeEntiere();
  i.CouleursFrequences = {{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}}};
  i.FrequencesActives = {1, 0, 1};
  i.OptionsCalculs = {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30};
  i.BornesOptionsMultiCalcul[8] = {-5, 5, 1};
  i.RegrouperMiJournee() = 1;
  i.OptionsQuinzaine() = 9;
  i.RecommencerHeuresPleines() = 1;
  i.InfoPoids = {100, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0, 3, 0, 0, 0};
  i.JoursIgnores() = 4;
  i.EquilibrerServices() = 1;
  i.EtalerCours() = 1;
  i.OptionsPlacement()[3] = 0x20;  // member 29
  i.BlocAssouplissements.assign(196, 3);
  i.BlocAssouplissements[192] = 7;
  i.BlocAssouplissements[193] = i.BlocAssouplissements[194] = i.BlocAssouplissements[195] = 0;
  i.MaxContraintesAssouplies() = 7;
  i.CompterTrousDPProfs() = i.CompterTrousDPClasses() = i.ConformiteMEF() = 1;
  i.NumeroCodeMaximum() = 4321;
  i.LienAdministration = 1;
  i.VersionFichiersAdministration = 6;
  i.ParametreBooleen1() = i.ParametreBooleen8() = i.RepartiteurIndisponibilites() = 1;
  i.DureeTotalDGH() = 12.5;
  i.DureeTotalHSA() = 1.25;
  i.EffectifClasseParDefaut() = 28;
  i.EffectifGroupeParDefaut() = 14;
  i.InfosGestionEleves = {1, 2, 0, 0, 5, 0, 0, 0};
  i.DureeQuotite() = 0.75;
  i.AffichageSequences() = i.AfficherDiscipline() = 1;
  i.NomSemaineQ1() = "Semaine A";
  i.NomSemaineQ2() = "Semaine B";
  for (std::size_t k = 0; k < 7; ++k) i.LibellesExtraction[k] = "Extraction " + std::to_string(k);
  for (auto& table : i.LibellesHoraires) {
    table.resize(31);
    for (std::size_t p = 0; p < table.size(); ++p) table[p] = {"", (480.0 + 18 * p) / 1440, {1, static_cast<std::uint8_t>(p % 2)}};
  }
  i.Sequences.resize(10);
  for (std::size_t s = 0; s < 10; ++s) i.Sequences[s] = {"M" + std::to_string(s), {1, 0}};
  i.BlocsReglages[1].assign(280, 1);
  i.BlocsReglages[2].assign(268, 2);
  i.BlocsReglages[3].assign(24, 3);
  i.BlocsReglages[4].assign(28, 4);
  i.BlocsReglages[5].assign(28, 5);
  i.BlocsReglages[6] = {6, 6, 6};
  i.BlocsReglages[7].assign(280, 7);
  i.BlocsReglages[8].assign(268, 8);
  i.BlocsReglages[10] = {1, 0, 1};
  i.BlocsReglages[11].assign(272, 11);
  i.BlocsReglages[40] = {40};
  i.CommentaireFichier() = "Base de l'année";
  i.InfosLogo.fill(9);
  i.OptionsRencontres() = 1;
  i.PreferencesPrev.fill(2);
  i.DateMiseAJourSMS() = 45600.5;
  i.RacinePublicationHTML() = std::string(300, 'r') + "/index.html";
  i.NombreDemiJourneesDEP() = 11;
  i.JoursFermeture = {{{45600.0, 45601.0}, {45610.0}}};
  i.NommageParties.back() = 9;
  i.NommageParties[0] = 3;
  i.SeuilDEP() = 2.0 / 24;
  i.AlerteImpression() = 1;
  i.LimiteAlerteImpression() = 250;
  i.OptionsCalcul = 0x80000001u;
  i.Logo = {'B', 'M', 1, 2, 3};
  i.CodePays = 2;
  return i;
}

std::vector<std::uint8_t> ecrire(const TypeInfosBase& infos) {
  platform::TFluxMemoire flux;
  EXPECT_TRUE(EcrireInfosBase(&flux, infos));
  return flux.Octets();
}

bool lire(const std::vector<std::uint8_t>& o, TypeInfosBase& lu,
          const TVersionLogiciel& version = VersionProgrammeBase()) {
  platform::TFluxMemoire flux(o);
  return LireInfosBase(&flux, static_cast<std::uint32_t>(o.size()), lu, version);
}

TVersionLogiciel version(std::uint32_t ma, std::uint32_t mi, std::uint32_t re) {
  return TVersionLogiciel::Nouvelle("ZOK", ma, mi, re, 0);
}

bool contient(const std::vector<std::uint8_t>& o, std::string_view texte) {
  return std::search(o.begin(), o.end(), texte.begin(), texte.end()) != o.end();
}

}  // namespace

TEST_F(InfosBaseZoK, LesParametresSontEcritsDansLaBaseEtRelus) {
  const TypeInfosBase infos = infosCompletes();
  base->Infos() = infos;
  TResultat* r = controle->Ecrire();
  ASSERT_EQ(r, nullptr) << TexteComplet(r);
  base->Infos() = TypeInfosBase{};
  r = controle->Lire();
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_EQ(base->Infos(), infos);
}

// A record that is not one is the file error of the settings; a record of a newer program is
// an abandoned reading, reason 3.
TEST_F(InfosBaseZoK, UnEnregistrementInvalideOuPlusRecent) {
  base->Infos() = infosCompletes();
  ASSERT_EQ(controle->Ecrire(), nullptr);
  const std::vector<std::uint8_t> bon = LireOctets(CheminParametres());
  const std::string s(bon.begin(), bon.end());
  const std::size_t section = s.find("PARAM");
  ASSERT_NE(section, std::string::npos);
  const std::size_t debut = section + 9;  // past the label and the record's size
  std::vector<std::uint8_t> o = bon;
  o[debut + static_cast<std::size_t>(PositionChampInfosBase("PremierJourSemaine"))] = 9;
  EcrireOctets(CheminParametres(), o);
  try {
    Liberer(controle->Lire());
    ADD_FAILURE();
  } catch (const EExceptionNet& e) {
    EXPECT_NE(TexteComplet(e.GetResultat()).find("Erreur"), std::string::npos);
  }
  TypeInfosBase infos;
  EXPECT_THROW(
      {
        try {
          (void)lire(ecrire(infosCompletes()), infos, version(14, 1, 0));
        } catch (const EExceptionAbandonLecture& e) {
          EXPECT_EQ(e.GetRaison(), 3);
          throw;
        }
      },
      EExceptionAbandonLecture);
  EXPECT_TRUE(lire(ecrire(infosCompletes()), infos, TVersionLogiciel::Nouvelle("ZOK", 14, 0, 3, 9)));
}

TEST_F(InfosBaseZoK, AnnulerUneTransactionRemetLesParametres) {
  base->Infos() = infosCompletes();
  TNetTransaction* t = base->DebuterTransaction(false);
  TNetTransaction* sous = t->DebuterSousTransaction();
  base->Infos().PasParJour = 10;
  base->Infos().JoursFermeture[0].push_back(45700);
  base->Infos().LibellesHoraires[0][3].Heure = 0.5;
  sous->Annuler();
  EXPECT_EQ(base->Infos(), infosCompletes());
  base->Infos().PasParJour = 12;
  EXPECT_EQ(t->Valider(), nullptr);
  EXPECT_EQ(base->Infos().PasParJour, 12);
}

// The fields at their places: the passwords' fields are zeros, the placement options keep
// members 29 to 32 only ({29, 31} is the word 0x2800), the softenings of another base than the
// main one are zeros.
TEST(InfosBaseDisposition, LesChampsASaPlace) {
  EXPECT_EQ(TailleFixeInfosBase(), 6861u);
  TypeInfosBase infos = infosCompletes();
  infos.OptionsPlacement() = {0xFF, 0, 0, 0x20 | 0x80, 0x01, 0, 0, 0x80};  // 0-7, 29, 31, 32, 63
  const auto position = static_cast<std::size_t>(PositionChampInfosBase("OptionsPlacement"));
  ASSERT_EQ(position, 6369u);
  std::vector<std::uint8_t> o = ecrire(infos);
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + 6369, o.begin() + 6373), (std::vector<std::uint8_t>{0, 0x68, 0, 0}));
  infos.OptionsPlacement() = {0, 0, 0, 0xA0, 0, 0, 0, 0};  // 29, 31
  o = ecrire(infos);
  EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + 6369, o.begin() + 6373), (std::vector<std::uint8_t>{0, 0x28, 0, 0}));
  TypeInfosBase lu;
  ASSERT_TRUE(lire(o, lu));
  EXPECT_EQ(lu.OptionsPlacement(), infos.OptionsPlacement());
  o[6369 + 1] = 0xFF;  // the other bits of the word are not members
  o[6369 + 3] = 0xFF;
  ASSERT_TRUE(lire(o, lu));
  EXPECT_EQ(lu.OptionsPlacement(), (std::array<std::uint8_t, 8>{0, 0, 0, 0xE0, 0x01, 0, 0, 0}));
  for (std::size_t champ : {17u, 61u})
    EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + champ, o.begin() + champ + 16), std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(o[134], 2);
  EXPECT_EQ(LireU32(o, 135), 10u);  // SequencesParJour, then PasParSequence
  EXPECT_EQ(LireU32(o, 139), 3u);
}

// The record's blocks are byte images: each of the records carried whole by an order comes
// back byte for byte, as do the blocks of the later owners (the empty ones stay absent).
TEST(InfosBaseDisposition, LesBlocsReviennentOctetPourOctet) {
  const TypeInfosBase infos = infosCompletes();
  TypeInfosBase lu;
  ASSERT_TRUE(lire(ecrire(infos), lu));
  EXPECT_EQ(lu.DemiPension, infos.DemiPension);
  EXPECT_EQ(lu.InfosLogo, infos.InfosLogo);
  EXPECT_EQ(lu.ParametresSite, infos.ParametresSite);
  EXPECT_EQ(lu.InfoPoids, infos.InfoPoids);
  EXPECT_EQ(lu.InfosGestionEleves, infos.InfosGestionEleves);
  EXPECT_EQ(lu.NommageParties, infos.NommageParties);
  EXPECT_EQ(lu.PreferencesPrev, infos.PreferencesPrev);
  EXPECT_EQ(lu.BornesOptionsMultiCalcul, infos.BornesOptionsMultiCalcul);
  EXPECT_EQ(lu.InterClasse, infos.InterClasse);
  EXPECT_EQ(lu.BlocsReglages, infos.BlocsReglages);
  TypeInfosBase sans = infos;
  sans.BlocsReglages.clear();
  sans.BlocAssouplissements.clear();
  ASSERT_TRUE(lire(ecrire(sans), lu));
  EXPECT_TRUE(lu.BlocsReglages.empty());
  EXPECT_TRUE(lu.BlocAssouplissements.empty());
}

// Every value the layout bounds: a record holding one out of its bounds is refused.
TEST(InfosBaseDisposition, LesValeursHorsDeLeursBornesSontRefusees) {
  const std::vector<std::uint8_t> bon = ecrire(infosCompletes());
  const auto u32 = [](std::uint32_t v) {
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                     static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  };
  const auto reel = [](double d) {
    std::vector<std::uint8_t> o(8);
    std::memcpy(o.data(), &d, 8);
    return o;
  };
  struct {
    const char* quoi;
    std::size_t position;
    std::vector<std::uint8_t> octets;
  } const cas[] = {
      {"aucune séquence", 135, u32(0)},
      {"aucun pas", 139, u32(0)},
      {"plus de 256 pas par jour", 135, u32(100)},
      {"une durée qui n'est pas un nombre", 143, reel(std::numeric_limits<double>::quiet_NaN())},
      {"aucun jour", 151, u32(0)},
      {"huit jours", 151, u32(8)},
      {"un premier jour 0", 155, u32(0)},
      {"une année de 1800", 163, reel(-36500)},
      {"une année de 2300", 171, reel(146000)},
      {"une fin de matinée après la journée", 202 + 4, u32(31)},
      {"un service après la journée", 202 + 12 + 1472 + 4, u32(40)},
      {"une récréation après la journée", 6109 + 2, {31}},
      {"un texte plus long que son champ", 6153, {4}},
      {"un libellé d'extraction trop long", 6644, {31}},
  };
  for (const auto& c : cas) {
    std::vector<std::uint8_t> o = bon;
    std::copy(c.octets.begin(), c.octets.end(), o.begin() + static_cast<std::ptrdiff_t>(c.position));
    TypeInfosBase lu;
    EXPECT_FALSE(lire(o, lu)) << c.quoi;
  }
  // The counts of the variable part: a negative text length, more closed days than bytes.
  TypeInfosBase infos = infosCompletes();
  infos.RacinePublicationHTML() = "R";
  std::vector<std::uint8_t> o = ecrire(infos);
  const std::string texte(o.begin(), o.end());
  const std::size_t longueur = texte.find("R\x0b\0\0\0", 0, 5) - 4;  // its length, then NombreDemiJourneesDEP 11
  ASSERT_EQ(LireU32(o, longueur), 1u);
  for (std::uint32_t faux : {0xFFFFFFFFu, 1000000u}) {
    std::vector<std::uint8_t> f = o;
    EcrireU32(f, longueur, faux);
    TypeInfosBase lu;
    EXPECT_FALSE(lire(f, lu)) << faux;
  }
  std::vector<std::uint8_t> f = o;
  EcrireU32(f, longueur + 4 + 1 + 4, 0x10000000u);  // the morning's closed days
  TypeInfosBase lu;
  EXPECT_FALSE(lire(f, lu));
}

// A record cut short fails at the first field that does not fit; the fields read before it
// stay in the record (here the grid, before the half-board record cut in its middle).
TEST(InfosBaseDisposition, UnEnregistrementCoupeGardeLesChampsLus) {
  const std::vector<std::uint8_t> o = ecrire(infosCompletes());
  std::vector<std::uint8_t> coupe(o.begin(), o.begin() + 202 + 3000);
  TypeInfosBase lu;
  EXPECT_FALSE(lire(coupe, lu));
  EXPECT_EQ(lu.PasParSequence(), 3u);
  EXPECT_EQ(lu.SequencesParJour(), 10u);
  EXPECT_EQ(lu.PasParJour, 30);
  EXPECT_EQ(lu.NombreJours(), 6u);
  EXPECT_EQ(lu.DebutAnnee(), 45537);
  EXPECT_EQ(lu.DemiPension, TypeInfosBase{}.DemiPension);
  for (std::size_t taille : {o.size() - 1, std::size_t{0}, std::size_t{6861}}) {
    TypeInfosBase autre;
    EXPECT_FALSE(lire(std::vector<std::uint8_t>(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(taille)), autre))
        << taille;
  }
}

namespace {

// What the model and the other subsystems were handed during a reading, in order.
std::vector<std::string> journalEtapes;
std::vector<std::uint8_t> identiteRecue;
double dateGEPRecue = -1;

void installerEtapesEnregistreuses() {
  journalEtapes.clear();
  TEtapesLectureInfosBase e;
  e.Initialiser = [](TNetBaseZoK*, TypeInfosBase& i) {
    journalEtapes.push_back("Initialiser");
    i.AlerteImpression() = 1;
    i.LimiteAlerteImpression() = 100;
  };
  e.ApresGrille = [](TNetBaseZoK*, TypeInfosBase& i) {
    journalEtapes.push_back("Grille " + std::to_string(i.PasParJour));
  };
  e.ApresAnnee = [](TNetBaseZoK*, TypeInfosBase& i) {
    journalEtapes.push_back("Annee " + std::to_string(i.DebutAnnee()));
  };
  e.ApresTexteCourt = [](TNetBaseZoK*, TypeInfosBase& i) { journalEtapes.push_back("TexteCourt " + i.TexteCourt()); };
  e.ApresLibellesExtraction = [](TNetBaseZoK*, TypeInfosBase& i) {
    journalEtapes.push_back("Libelles " + std::to_string(i.LibellesHoraires[0].size()));
  };
  e.TextesDepuisHeures = [](TNetBaseZoK*, TypeInfosBase&) { journalEtapes.push_back("TextesDepuisHeures"); };
  e.HeuresDepuisTextes = [](TNetBaseZoK*, TypeInfosBase&) { journalEtapes.push_back("HeuresDepuisTextes"); };
  InstallerEtapesLectureInfosBase(e);
  TVoisinsInfosBase v;
  v.IdentiteAvant11 = [](TNetBaseZoK*, std::span<const std::uint8_t> identite) {
    identiteRecue.assign(identite.begin(), identite.end());
  };
  v.DateFichiersGEP = [](TNetBaseZoK*, double date) { dateGEPRecue = date; };
  v.SemainesAbsences = [](TNetBaseZoK*, TypeInfosBase&) { journalEtapes.push_back("SemainesAbsences"); };
  InstallerVoisinsInfosBase(v);
}

struct EtapesInstallees {
  EtapesInstallees() { installerEtapesEnregistreuses(); }
  ~EtapesInstallees() {
    InstallerEtapesLectureInfosBase({});
    InstallerVoisinsInfosBase({});
  }
};

}  // namespace

// The model's steps run at their points of the reading: the defaults first, then each after
// the field it follows (the grid known, the year's days whole, the tables of the grid made).
TEST(InfosBaseEtapes, LesEtapesDuModeleASaPlace) {
  EtapesInstallees etapes;
  TypeInfosBase infos = infosCompletes();
  infos.DebutAnnee() = 45537.75;
  TypeInfosBase lu;
  ASSERT_TRUE(lire(ecrire(infos), lu));
  EXPECT_EQ(journalEtapes, (std::vector<std::string>{"Initialiser", "Grille 30", "Annee 45537.000000",
                                                     "SemainesAbsences", "TexteCourt Abc", "Libelles 31",
                                                     "TextesDepuisHeures"}));
  EXPECT_EQ(lu.DebutAnnee(), 45537);
  // A record cut in the place times: the steps before them still run, none after.
  journalEtapes.clear();
  const std::vector<std::uint8_t> o = ecrire(infos);
  EXPECT_FALSE(lire(std::vector<std::uint8_t>(o.begin(), o.begin() + 6861 + 100), lu));
  EXPECT_EQ(journalEtapes.back(), "TextesDepuisHeures");
  // A value out of its bounds goes into no step.
  journalEtapes.clear();
  std::vector<std::uint8_t> faux = o;
  faux[151] = 0;  // no day
  EXPECT_FALSE(lire(faux, lu));
  EXPECT_EQ(journalEtapes, (std::vector<std::string>{"Initialiser"}));
}

// The layouts of the older programs, each read as that version wrote it.
TEST(InfosBaseEtapes, LesDispositionsAnciennes) {
  EtapesInstallees etapes;
  struct {
    std::uint32_t ma, mi, re;
  } const versions[] = {{10, 2, 0}, {11, 0, 0}, {12, 0, 1}, {12, 0, 5}, {12, 2, 0}, {12, 5, 0},
                        {13, 0, 1}, {13, 1, 0}, {14, 0, 0}, {14, 0, 2}, {14, 0, 3}};
  for (const auto& v : versions) {
    SCOPED_TRACE(std::to_string(v.ma) + "." + std::to_string(v.mi) + "." + std::to_string(v.re));
    TParamAncien ancien;
    ancien.Majeure = v.ma, ancien.Mineure = v.mi, ancien.Release = v.re;
    const TParamAncien& a = ancien;
    identiteRecue.clear();
    dateGEPRecue = -1;
    journalEtapes.clear();
    TypeInfosBase lu;
    ASSERT_TRUE(lire(ancien.Octets(), lu, version(v.ma, v.mi, v.re)));
    EXPECT_EQ(lu.PasParSequence(), 2u);
    EXPECT_EQ(lu.SequencesParJour(), 10u);
    EXPECT_EQ(lu.PasParJour, 20);
    EXPECT_EQ(lu.NombreJours(), 5u);
    EXPECT_NEAR(lu.DureeSequence(), 1.0 / 24, 1e-12);
    EXPECT_NEAR(lu.DureeQuotite(), 0.75, 1e-12);  // 18 hours, whatever its form
    EXPECT_EQ(lu.DebutAnnee(), 45537);
    EXPECT_EQ(lu.TexteCourt(), "AB");
    EXPECT_EQ(lu.NomSemaineQ2(), "Q2");
    EXPECT_EQ(lu.CommentaireFichier(), "commentaire");
    EXPECT_EQ(lu.Sequences.size(), 10u);
    EXPECT_EQ(lu.LibellesHoraires[1].size(), 21u);
    EXPECT_NEAR(lu.LibellesHoraires[1][2].Heure, 9.5 / 24, 1e-12);
    // The rights of both modes: the 28-byte record, byte 24 a copy of byte 3.
    for (std::uint16_t mode : {4, 5}) {
      const std::vector<std::uint8_t>& d = lu.BlocsReglages.at(mode);
      ASSERT_EQ(d.size(), 28u);
      EXPECT_EQ(d[0], 1);
      EXPECT_EQ(d[12], 2);
      EXPECT_EQ(d[24], a.Avant(14) ? a.DroitOctet3 : 0);
      EXPECT_EQ(d[20], a.Avant(12, 0, 2) ? 0 : 1);
      EXPECT_EQ(d[23], a.Avant(12, 0, 2) ? 0 : 1);
    }
    EXPECT_EQ(lu.DureeTotalDGH() * 24, 1.0);
    EXPECT_EQ(lu.InfosGestionEleves[1], a.Avant(12) ? 1 : 0);
    // The backups: none before 11, the old codes before 14, the old records before 14.0.3.
    EXPECT_EQ(lu.BlocsReglages.count(1), a.Avant(11) ? 0u : 1u);
    if (!a.Avant(11)) {
      const std::vector<std::uint8_t>& s = lu.BlocsReglages.at(1);
      ASSERT_EQ(s.size(), 280u);
      EXPECT_EQ(s[0], 1);
      EXPECT_EQ(LireU32(s, 4), a.Avant(14) ? 48u : 12u);
      EXPECT_EQ(s[9], a.Avant(14) || !a.Avant(14, 0, 3) ? 0 : 'D');
      EXPECT_EQ(LireU32(s, 264), !a.Avant(14) && a.Avant(14, 0, 3) ? 7u : 0u);
      EXPECT_EQ(lu.BlocsReglages.at(2).size(), 268u);
    }
    EXPECT_EQ(lu.BlocsReglages.count(7), a.Avant(14) ? 0u : 1u);
    if (!a.Avant(12) && a.Avant(14))
      EXPECT_EQ(std::vector<std::uint8_t>(lu.BlocsReglages.at(3).begin(), lu.BlocsReglages.at(3).begin() + 5),
                (std::vector<std::uint8_t>{1, 2, 3, 4, 0}));
    EXPECT_EQ(lu.OptionsRencontres(), a.Avant(11) ? 0 : 2);
    EXPECT_EQ(lu.SeuilDEP() * 24, a.Avant(13, 0, 2) ? 0.0 : 2.0);
    // The print alert: the model's defaults (on, 100) before 14, the bag's values after.
    EXPECT_EQ(lu.AlerteImpression(), a.Avant(14) ? 1 : 0);
    EXPECT_EQ(lu.LimiteAlerteImpression(), a.Avant(14) ? 100 : 40);
    // The softenings of their version's form; the neighbours of the oldest records.
    EXPECT_EQ(lu.BlocAssouplissements.size(), a.Avant(10) ? 0u : (a.Avant(11) ? 133u : 196u));
    EXPECT_EQ(identiteRecue.size(), a.Avant(11) ? 1400u : 0u);
    EXPECT_EQ(dateGEPRecue, a.Avant(11) ? 0.0 : -1.0);
    EXPECT_EQ(journalEtapes.back(), a.Avant(13) ? "HeuresDepuisTextes" : "TextesDepuisHeures");
  }
}

// The consultation passwords: a hash travels in the bag, never the password nor an older
// program's form; the older form read is hashed once (by the model's conversion) and dropped.
TEST(InfosBaseMotsDePasse, SeulLeHachageVoyage) {
  TypeInfosBase infos = infosCompletes();
  infos.MotDePasseConsultation1() = platform::HacherMotDePasse("secret-1");
  std::vector<std::uint8_t> o = ecrire(infos);
  EXPECT_FALSE(contient(o, "secret-1"));
  EXPECT_TRUE(contient(o, infos.MotDePasseConsultation1()));
  TypeInfosBase lu;
  ASSERT_TRUE(lire(o, lu));
  EXPECT_TRUE(platform::VerifierMotDePasse(lu.MotDePasseConsultation1(), "secret-1"));
  EXPECT_TRUE(lu.MotDePasseConsultation2().empty());

  // An older record's password: hashed through the installed conversion, its form dropped.
  TParamAncien ancien;
  ancien.Majeure = 13;
  ancien.Release = 0;
  ancien.MotDePasse1 = {0xA1, 0xB2, 0xC3};
  static std::vector<std::uint8_t> formeRecue;
  TVoisinsInfosBase v;
  v.HachageDepuisAncien = [](const void* octets) {
    formeRecue.assign(static_cast<const std::uint8_t*>(octets), static_cast<const std::uint8_t*>(octets) + 16);
    return platform::HacherMotDePasse("ancien");
  };
  InstallerVoisinsInfosBase(v);
  ASSERT_TRUE(lire(ancien.Octets(), lu, version(13, 0, 0)));
  InstallerVoisinsInfosBase({});
  EXPECT_EQ(std::vector<std::uint8_t>(formeRecue.begin(), formeRecue.begin() + 3), (std::vector<std::uint8_t>{0xA1, 0xB2, 0xC3}));
  EXPECT_TRUE(platform::VerifierMotDePasse(lu.MotDePasseConsultation1(), "ancien"));
  EXPECT_TRUE(lu.MotDePasseConsultation2().empty());  // 16 zero bytes: no password
  o = ecrire(lu);
  EXPECT_FALSE(contient(o, std::string_view("\xA1\xB2\xC3", 3)));
  // Without the conversion the older form takes no password, and stays so once saved.
  ASSERT_TRUE(lire(ancien.Octets(), lu, version(13, 0, 0)));
  EXPECT_EQ(lu.MotDePasseConsultation1(), MotDePasseVerrouille);
  TypeInfosBase relu;
  ASSERT_TRUE(lire(ecrire(lu), relu));
  EXPECT_EQ(relu.MotDePasseConsultation1(), MotDePasseVerrouille);
  EXPECT_FALSE(platform::VerifierMotDePasse(relu.MotDePasseConsultation1(), ""));
}

namespace {
// A base of an older program: it writes its file with that version.
class BaseAncienne : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return Version; }
  TVersionLogiciel Version;
};
}  // namespace

// A base whose file is of an older version writes the record in that version's layout, which
// reads back into the same values (those the older layout holds).
TEST(InfosBaseDisposition, UneBaseAncienneEcritSaDisposition) {
  TContexteApplication contexte;
  for (const TVersionLogiciel& v : {version(10, 5, 0), version(11, 2, 0), version(12, 5, 0), version(13, 1, 0),
                                    version(14, 0, 1)}) {
    SCOPED_TRACE(TVersionLogiciel::EnTexte(v, false, 3, ""));
    auto* ancienne = Creer<BaseAncienne>(&contexte, 0, std::string(), ".ZOK");
    ancienne->Version = v;
    TypeInfosBase infos = infosCompletes();
    infos.BlocsReglages.at(1)[4] = 48;  // a period of the older form
    infos.BlocsReglages.at(1)[5] = infos.BlocsReglages.at(1)[6] = infos.BlocsReglages.at(1)[7] = 0;
    for (auto& table : infos.LibellesHoraires)
      for (auto& h : table) h.Libelle = "08:00";
    platform::TFluxMemoire flux;
    ASSERT_TRUE(EcrireInfosBase(&flux, infos, 0x7FFFFFFF, ancienne));
    Liberer(ancienne);
    TypeInfosBase lu;
    ASSERT_TRUE(lire(flux.Octets(), lu, v));
    EXPECT_EQ(lu.PasParSequence(), 3u);
    EXPECT_EQ(lu.SequencesParJour(), 10u);
    EXPECT_EQ(lu.NombreJours(), 6u);
    EXPECT_NEAR(lu.DureeQuotite(), 0.75, 1e-9);
    EXPECT_NEAR(lu.DureeTotalHSA(), 1.25, 1e-3);
    EXPECT_EQ(lu.InfosGestionEleves, infos.InfosGestionEleves);
    EXPECT_EQ(lu.BlocsReglages.at(4)[0], 4);
    EXPECT_EQ(lu.LibellesHoraires[0][5].Heure, infos.LibellesHoraires[0][5].Heure);
    EXPECT_EQ(lu.CommentaireFichier(), infos.CommentaireFichier());
    if (!TVersionLogiciel::InferieureA(v, 11, 0, 0, 0, 4)) {
      EXPECT_EQ(lu.BlocsReglages.at(1)[0], 1);
      EXPECT_EQ(lu.BlocsReglages.at(1)[4], 48);
    }
  }
}
