/*
 * Drives a file base and its ESSAI table through saving, reading, replaying modification commands,
 * checking, copying and lookup by name. Tests change records through the table, then look for the
 * effect in the records in memory, in the base's modified flag, or in the file on disk. A failure
 * arrives in one of two ways: as a returned result, null on success and otherwise freed by the
 * test with Liberer, or as an exception that carries such a result. Two small stream tests cover
 * writes and header reads that come up short.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "kernel/Traduire.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/FormatBase.h"
#include "netbase/OutilsZoK.h"
#include "platform/Flux.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using NetBaseZoK = BaseZoKEssai;

// Expected messages are built from translated keys, so they do not depend on a wording fixed here.
std::string netBaseZoKCle(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// A stream that takes at most a few bytes.
class TFluxCourt : public platform::TFluxMemoire {
 public:
  // A request for 8 bytes passes 3 on and returns the memory stream's own count, so the shortfall
  // shows only in the return value. The explicit type on min is needed because count and the
  // literal 3 differ in type.
  std::int64_t Ecrire(const void* tampon, std::int64_t count) override {
    return platform::TFluxMemoire::Ecrire(tampon, std::min<std::int64_t>(count, 3));
  }
};

}  // namespace

TEST_F(NetBaseZoK, LExtensionEstGardeeEnMinusculesEtDonneeAuxTables) {
  EXPECT_EQ(base->GetExtension(), ".zok");
  // Two null pointers would compare equal on the next line, so null is ruled out first.
  ASSERT_NE(table->GetFichier(), nullptr);
  EXPECT_EQ(table->GetFichier(), base->Controle());
  EXPECT_EQ(NetBaseDeNumero(contexte, 0), base);
  EXPECT_EQ(NetBaseDeNumero(contexte, 3), nullptr);
}

TEST_F(NetBaseZoK, UnEnregistrementReussiFermeLaSessionUnEchecLaLaisseOuverte) {
  table->Ajouter(1);
  EXPECT_TRUE(base->GetModifiee());
  TResultat* r = base->EcrireFichiers(nullptr);
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_FALSE(base->GetModifiee());
  // Sets the flag again after the good save, so the final check sees whether the failed save kept
  // it.
  table->Ajouter(2);
  // A folder that does not exist: the file cannot be written.
  ASSERT_TRUE(base->DefinirNomFichier((reglages.Dossier() / "absent" / "zok.ZOK").string(), false));
  TResultat* echec = base->EcrireFichiers(nullptr);
  EXPECT_NE(echec, nullptr);
  Liberer(echec);
  EXPECT_TRUE(base->GetModifiee());
}

TEST_F(NetBaseZoK, UneBaseEnLectureSeuleNEcritRien) {
  TResultat* r = base->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteComplet(r);
  // The bytes of a good save taken while writing was still allowed; the last line compares the
  // file with them after both refusals.
  const std::vector<std::uint8_t> avant = LireOctets(Chemin());
  base->DefinirModeOuverture(GOF_LectureSeule);
  // Read-only mode does not stop changes in memory: the record is added, and only the save that
  // follows is refused.
  table->Ajouter(1);
  r = base->EcrireFichiers(nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_NE(TexteComplet(r).find("lecture seule"), std::string::npos);
  Liberer(r);
  EXPECT_TRUE(base->GetModifiee());
  // A change written through is refused as well, and the change stays in memory.
  base->Controle()->SetEcritureImmediate(true);
  // The exception comes after the record has entered the table, hence the count of 2 with the one
  // added before.
  EXPECT_THROW(table->Ajouter(2), EExceptionEcritureFichier);
  EXPECT_EQ(table->NombreArticles(), 2u);
  EXPECT_EQ(LireOctets(Chemin()), avant);
}

TEST_F(NetBaseZoK, LireUneBaseSansFichierLeCreeDAbord) {
  table->Ajouter(4);
  ASSERT_FALSE(std::filesystem::exists(Chemin()));
  // Since the file is missing, the base first writes what it holds in memory and then reads that
  // back. The record added above therefore survives the read, with ident 1 and value 4.
  TResultat* r = base->LireFichiers(nullptr);
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_TRUE(std::filesystem::exists(Chemin()));
  EXPECT_EQ(table->Valeur(1), 4);
}

TEST_F(NetBaseZoK, SansEcritureImmediateRienNEstJournaliseEtUneBaseLocaleNeJournaliseRien) {
  TResultat* r = base->EcrireFichiers(nullptr);
  ASSERT_EQ(r, nullptr) << TexteComplet(r);
  table->Ajouter(1);
  // A logged change would leave the command's class name in the file, so counting that name tells
  // whether anything was logged.
  EXPECT_EQ(Occurrences(Chemin(), "TCommandeModificationArticle"), 0u);
  // A second base with its own number and file keeps its count apart from the first one's.
  auto* locale = Creer<TNetBaseZoK>(&contexte, 5, (reglages.Dossier() / "autre.ZOK").string());
  auto* autre = locale->DeclarerTable<TNetQoZoKEssai>("ESSAI");
  ASSERT_EQ(locale->EcrireFichiers(nullptr), nullptr);
  EXPECT_TRUE(locale->EstLocale());
  locale->Controle()->SetEcritureImmediate(true);
  autre->Ajouter(1);
  EXPECT_EQ(Occurrences((reglages.Dossier() / "autre.ZOK").string(), "TCommandeModificationArticle"), 0u);
  Liberer(locale);
}

TEST_F(NetBaseZoK, UneCommandeDeModificationDUnIdentDisparuNeChangeRien) {
  table->Ajouter(1);
  std::uint32_t numero = 0;
  ASSERT_TRUE(table->NumeroDIdent(1, numero));
  // The command is given no record number: it captures the record the cursor stands on.
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), numero));
  auto commande = CreerPossede<TCommandeModificationArticle>(table, MA_Modification);
  ASSERT_EQ(table->Detruire(numero), nullptr);
  // The new record gets ident 2, not the freed 1. A command still aimed at ident 1 must find
  // nothing and leave this one at value 2.
  table->Ajouter(2);
  TResultat* r = table->AppliquerCommande(commande.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), netBaseZoKCle("netmodifImpo") + "\r\n " + netBaseZoKCle("netmodifF") + " ESSAI'\r\n" +
                              netBaseZoKCle("netmodifL"));
  Liberer(r);
  EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({2}));
  EXPECT_EQ(table->Valeur(2), 2);
}

TEST_F(NetBaseZoK, UneCommandeDeCreationAuDelaDeLIdentLePlusHautLeReleve) {
  table->Ajouter(1);
  std::uint32_t numero = 0;
  ASSERT_TRUE(table->NumeroDIdent(1, numero));
  // The record of ident 1 given ident 40, as another base would have created it.
  TArticleEssai a;
  TypeQo::LireArticle(table->Curseur(), numero, &a);
  a.Ident = 40;
  a.Valeur = 9;
  ASSERT_TRUE(TypeQo::Modifier(table->Curseur(), numero, &a));
  ASSERT_TRUE(TypeQo::AllerA(table->Curseur(), numero));
  auto commande = CreerPossede<TCommandeModificationArticle>(table, MA_Creation);
  // With the record gone, only the command's captured copy still holds ident 40 and value 9, so
  // applying it has to create the record.
  ASSERT_TRUE(TypeQo::Supprimer(table->Curseur(), numero));
  TResultat* r = table->AppliquerCommande(commande.get());
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_EQ(table->Valeur(40), 9);
  // Automatic idents follow the highest one. Were it left at 1, later additions would reach 40 and
  // collide with this record.
  EXPECT_EQ(table->GetIdentMax(), 40u);
  // A second creation of the same ident is refused by the unique index, and reported.
  r = table->AppliquerCommande(commande.get());
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r->Message().find(netBaseZoKCle("netmodifI")), std::string::npos);
  Liberer(r);
  EXPECT_EQ(table->NombreArticles(), 1u);
}

TEST_F(NetBaseZoK, EcrireExactementRefuseUneEcritureCourte) {
  platform::TFluxMemoire complet;
  const char octets[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_NO_THROW(TNetBaseZoK::EcrireExactement(&complet, octets, 8));
  TFluxCourt court;
  try {
    TNetBaseZoK::EcrireExactement(&court, octets, 8);
    // Without this, a call that returned normally would let the test pass with no exception.
    FAIL();
  } catch (const EExceptionLectureStream& e) {
    EXPECT_EQ(TexteComplet(e.GetResultat()), "Erreur d'écriture");
  }
}

TEST_F(NetBaseZoK, UnEnteteDeTableTronqueEstUneErreurDeLecture) {
  platform::TFluxMemoire flux;
  const std::uint8_t quatre[4] = {1, 0, 0, 0};
  flux.Ecrire(quatre, 4);
  // Writing leaves the position after the four bytes; the header must be read from the first.
  flux.FixerPosition(0);
  TPossede<TNetFormatter> f(TNetDatabaseFormatter::ClasseStatique().CreerSur(&flux));
  try {
    Liberer(table->LireEnteteDonnee(f.get()));
    FAIL();
  } catch (const EExceptionLectureStream& e) {
    EXPECT_EQ(TexteComplet(e.GetResultat()), "ESSAI : Erreur lecture entête");
  }
}

namespace {

// The routine is a plain function and captures nothing, so it reports what it was asked through
// this variable.
bool netBaseZoKCorrectionDemandee = false;
// Succeeds without correction and fails with it, so one routine yields both outcomes.
bool netBaseZoKVerifierCorrection(TNetQoZoK*, bool avecCorrection, bool) {
  netBaseZoKCorrectionDemandee = avecCorrection;
  return !avecCorrection;
}

}  // namespace

TEST_F(NetBaseZoK, UneRoutineDeVerificationRemplaceLaVerificationDesArticles) {
  table->Ajouter(1);
  table->RoutineVerification = &netBaseZoKVerifierCorrection;
  auto sans = CreerPossede<TOptionsVerification>(OV_Globale, OptionVerification(OV_AvecMessage), false);
  EXPECT_EQ(table->Verifier(sans.get()), nullptr);
  EXPECT_FALSE(netBaseZoKCorrectionDemandee);
  auto avec = CreerPossede<TOptionsVerification>(OV_Globale, ToutesOptionsVerification, false);
  // All options include correction, so the routine returns false and the table turns that into an
  // error whose message is its own name.
  TErreur* e = table->Verifier(avec.get());
  EXPECT_TRUE(netBaseZoKCorrectionDemandee);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "ESSAI");
  Liberer(e);
}

TEST_F(NetBaseZoK, LaCopieDUneBasePrendSonExtensionEtUnNouveauNomLaGarde) {
  auto* copie = Creer<TNetBaseZoK>(&contexte, -1, (reglages.Dossier() / "copie.TMP").string(), ".TMP");
  EXPECT_EQ(copie->GetExtension(), ".tmp");
  // The copy was created with .TMP; from here it and its files take the extension of the base
  // being copied.
  base->InitialiserCopie(copie);
  EXPECT_EQ(copie->GetExtension(), ".zok");
  EXPECT_EQ(copie->Fichier(0)->GetExtension(), ".zok");
  Liberer(copie);
  table->Ajouter(1);
  const std::string autre = (reglages.Dossier() / "autre.ZOK").string();
  // With true the base is saved under the new name at once, which clears the flag. With false, as
  // in the other tests, only the name changes, and a bad folder shows up at the next save.
  EXPECT_TRUE(base->DefinirNomFichier(autre, true));
  EXPECT_TRUE(std::filesystem::exists(autre));
  EXPECT_FALSE(base->GetModifiee());
  EXPECT_EQ(base->GetExtension(), ".zok");
}

TEST_F(NetBaseZoK, EnregistrerSurUnDisqueAbsentEstRefuseSansRienEcrire) {
  table->Ajouter(1);
  ASSERT_TRUE(base->DefinirNomFichier((reglages.Dossier() / "absent" / "zok.ZOK").string(), false));
  try {
    Liberer(base->EnregistrerSurDisque());
    FAIL();
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_NE(TexteComplet(e.GetResultat()).find("Disque pas prêt : "), std::string::npos) << TexteComplet(e.GetResultat());
  }
  EXPECT_TRUE(base->GetModifiee());
  // Back on a valid path, the change kept through the refusal is still pending and can be saved.
  ASSERT_TRUE(base->DefinirNomFichier(Chemin(), false));
  TResultat* r = base->EnregistrerSurDisque();
  EXPECT_EQ(r, nullptr) << TexteComplet(r);
  EXPECT_FALSE(base->GetModifiee());
}

// A table is found by its exact name among many, names of one length with the same letters at
// both ends and in the middle included; of two tables of one name, the first declared, then the
// other once the first is freed.
TEST_F(NetBaseZoK, UneTableSeTrouveParSonNomExactEtDeuxDuMemeNomDansLOrdreDeDeclaration) {
  // A null pointer marks a name still to be declared; ESSAI already has the fixture's table.
  std::vector<std::pair<std::string, TCustomNetTable*>> tables{{"ESSAI", table}};
  for (const char* nom : {"ABCDE", "AXCYE", "AYCXE", "A", "AB", "RELATIONCOURSRESSOURCE", "RELATIONPARTIESDECLASSE"})
    tables.emplace_back(nom, nullptr);
  for (int i = 0; i < 40; ++i) tables.emplace_back("T" + std::to_string(i) + "Z", nullptr);
  for (auto& [nom, t] : tables)
    if (t == nullptr) t = base->DeclarerTable<TNetQoZoKEssai>(nom);
  for (const auto& [nom, t] : tables) EXPECT_EQ(base->TableParNom(nom), t) << nom;
  // Near misses: a trailing space, another case, one differing letter, the number just past T39Z,
  // and T1, a mere prefix of T1Z.
  for (const char* absent : {"", "ESSAI ", "essai", "ABCDF", "AXCXE", "T40Z", "T1"})
    EXPECT_EQ(base->TableParNom(absent), nullptr) << absent;
  auto* seconde = base->DeclarerTable<TNetQoZoKEssai>("ESSAI");
  EXPECT_EQ(base->TableParNom("ESSAI"), table);
  // Freeing a table also withdraws it from the base, so the lookup moves on to the second ESSAI.
  table->Free();
  table = nullptr;
  EXPECT_EQ(base->TableParNom("ESSAI"), seconde);
  seconde->Free();
  EXPECT_EQ(base->TableParNom("ESSAI"), nullptr);
  // ESSAI is skipped because its entry still points to the freed table.
  for (const auto& [nom, t] : tables)
    if (nom != "ESSAI") {
      EXPECT_EQ(base->TableParNom(nom), t) << nom;
    }
}
