// Students: the 584-byte stored record with its two year records, the conversion failures,
// the unique name, first name and birth date, the memory-only extraction mark, the year
// orders, the checks of stored records (a missing default regime made, never a reason to
// delete), the merge from another base, the dump and the file read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsEleves.h"
#include "model/OutilsFusion.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsRequetes.h"
#include "model/OutilsVerification.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/orders/OrdresGenres.h"
#include "netbase/Fusion.h"
#include "netbase/Modes.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

std::string elVerifier(TNetGenre* table, bool corriger) {
  return VerifierTableGenre(table, corriger);
}

void elEcrire32(std::vector<std::uint8_t>& octets, std::size_t decalage, std::uint32_t v) {
  std::memcpy(octets.data() + decalage, &v, 4);
}
void elEcrireReel(std::vector<std::uint8_t>& octets, std::size_t decalage, double v) {
  std::memcpy(octets.data() + decalage, &v, 8);
}
void elEcrireTexte(std::vector<std::uint8_t>& octets, std::size_t decalage, const std::string& t) {
  octets[decalage] = static_cast<std::uint8_t>(t.size());
  std::memcpy(octets.data() + decalage + 1, t.data(), t.size());
}

std::pair<std::uint32_t, std::uint32_t> elCode(bool succes, TResultatParCode*& r) {
  std::pair<std::uint32_t, std::uint32_t> c{0, 0};
  if (!succes && r != nullptr) {
    EXPECT_EQ(r->GetCode(), ModuleEleve) << TexteResultat(r);
    c = {r->GetCodeSecondaire(), r->GetNumero()};
  }
  EXPECT_EQ(succes, r == nullptr) << TexteResultat(r);
  Liberer(r);
  return c;
}

}  // namespace

class ElevesEssai : public BaseElevesEssai {
 protected:
  void SetUp() override {
    EnregistrerGenresPersonnesEssai();
    BaseElevesEssai::SetUp();
  }
  std::uint32_t Ident(const char* genre, std::uint32_t n) { return TNetQo::IdentDeNumeroDe(Table(*GenreParNom(genre)), n); }

  // A stored record built by hand from the offsets: every field set, references as idents.
  std::vector<std::uint8_t> Stocke() {
    std::vector<std::uint8_t> o(TailleReseauEleve, 0);
    elEcrire32(o, 0, 321);
    elEcrireTexte(o, 4, "Dupont");
    elEcrireTexte(o, 30, "Paul");
    elEcrireTexte(o, 56, "Jean");
    elEcrireTexte(o, 82, "Louis");
    elEcrireTexte(o, 108, "0123456789AB");
    elEcrireReel(o, 128, 39000.0);
    elEcrire32(o, 136, Ident("VILLE", ville));
    elEcrire32(o, 140, Ident("PAYS", pays));
    elEcrire32(o, 144, Ident("PAYS", pays2));
    o[148] = 1;
    for (std::uint32_t k = 0; k < 2; ++k) {
      const std::size_t a = 152 + 64 * k;
      elEcrire32(o, a, k == 0 ? Ident("MEF", mef) : 0);
      o[a + 4] = static_cast<std::uint8_t>(k);
      elEcrire32(o, a + 8, Ident("REGIME", k == 0 ? services.Regime : regime2));
      elEcrire32(o, a + 12, Ident("REGIMESORTIE", services.RegimeSortie));
      elEcrire32(o, a + 16, k == 1 ? Ident("STATUTELEVE", statut) : 0);
      elEcrireReel(o, a + 24, 46000.0 + k);
      elEcrireReel(o, a + 32, 46300.0 + k);
      elEcrireTexte(o, a + 40, k == 0 ? "3A" : "2NDE1");
    }
    elEcrireTexte(o, 280, "DIV1");
    elEcrire32(o, 300, Ident("ELEVEGEP", eleveGEP));
    elEcrireTexte(o, 304, "paul@exemple.fr");
    elEcrireTexte(o, 365, "0102030405");
    o[386] = 1;
    elEcrireTexte(o, 387, "1 rue A");
    elEcrireTexte(o, 420, "B");
    elEcrireTexte(o, 453, "C");
    elEcrireTexte(o, 486, "D");
    elEcrireTexte(o, 519, "75001");
    elEcrire32(o, 528, Ident("VILLE", ville));
    elEcrire32(o, 532, Ident("PAYS", pays));
    elEcrire32(o, 536, Ident("PROVENANCE", provenance));
    elEcrire32(o, 540, Ident("MOTIFSORTIE", motif));
    elEcrireTexte(o, 544, "N42");
    elEcrireReel(o, 560, 46500.0);
    o[568] = 1;
    o[569] = 1;
    elEcrire32(o, 572, 100042);
    elEcrire32(o, 576, Ident("ETABLISSEMENT", etablissement));
    return o;
  }
  void Remplir() {
    ville = Reference("VILLE", 1);
    pays = Reference("PAYS", 1);
    pays2 = Reference("PAYS", 2);
    regime2 = Reference("REGIME", 2);
    statut = Reference("STATUTELEVE", 1);
    provenance = Reference("PROVENANCE", 1);
    motif = Reference("MOTIFSORTIE", 1);
    eleveGEP = Reference("ELEVEGEP", 1);
    etablissement = Reference("ETABLISSEMENT", 1);
    TypeMEF m = TMEF::Vierge(base);
    EcrireTexteCourt(&m.Code, LongueurCodeMEF, "M1");
    mef = Ajouter(GenreMEF, &m);
    services.Divisions["DIV1"] = 7;
  }
  std::uint32_t ville = 0, pays = 0, pays2 = 0, regime2 = 0, statut = 0, provenance = 0, motif = 0, eleveGEP = 0,
                etablissement = 0, mef = 0;
};

// The stored record, built from its offsets, reads into every field with the references as
// record numbers and the year records of kind 0 at 152 and kind 1 at 216, and is written back
// to the same 584 bytes; the extraction mark never reaches it.
TEST_F(ElevesEssai, StoredRecordRoundTripsItsBytes) {
  Remplir();
  const std::vector<std::uint8_t> stocke = Stocke();
  TypeEleve e;
  std::string echec;
  ASSERT_TRUE(ConvertirVersMemoire(GenreEleve, base, stocke.data(), &e, &echec)) << echec;
  EXPECT_EQ(e.Ident, 321u);
  EXPECT_EQ(LireTexteCourt(&e.Prenom3), "Louis");
  EXPECT_EQ(e.Date, 39000.0);
  EXPECT_EQ(e.VilleNaissance, ville);
  EXPECT_EQ(e.PaysNaissance, pays2);
  EXPECT_EQ(e.Sexe, 1u);
  EXPECT_EQ(e.InfosScolarite[0].MEF, mef);
  EXPECT_EQ(e.InfosScolarite[0].Regime, services.Regime);
  EXPECT_EQ(e.InfosScolarite[1].Regime, regime2);
  EXPECT_EQ(e.InfosScolarite[1].Redoublant, 1u);
  EXPECT_EQ(e.InfosScolarite[1].StatutEleve, statut);
  EXPECT_EQ(e.InfosScolarite[1].DateFinScolarite, 46301.0);
  EXPECT_EQ(LireTexteCourt(&e.InfosScolarite[1].NomClasse), "2NDE1");
  EXPECT_EQ(LireTexteCourt(&e.NomDivisionGEP), "DIV1");
  EXPECT_EQ(e.EleveGEP, eleveGEP);
  EXPECT_EQ(LireTexteCourt(&e.Adresse4), "D");
  EXPECT_EQ(LireTexteCourt(&e.CodePostal), "75001");
  EXPECT_EQ(e.MotifSortie, motif);
  EXPECT_EQ(LireTexteCourt(&e.NumeroDansEtablissement), "N42");
  EXPECT_EQ(e.DateSortieEtablissement, 46500.0);
  EXPECT_EQ(e.AdhesionTransport, 1u);
  EXPECT_EQ(e.IdPrv, 100042);
  EXPECT_EQ(e.NumeroDefautEtablissement, etablissement);
  EXPECT_EQ(e.EstExtrait, 0u);

  e.EstExtrait = 1;
  std::vector<std::uint8_t> retour(TailleReseauEleve, 0xEE);
  ASSERT_TRUE(ConvertirVersReseau(GenreEleve, base, &e, retour.data(), &echec)) << echec;
  EXPECT_EQ(retour, stocke);
}

// The failures of the conversions, both ways: a regime or an exit regime of 0 fails as one that
// names nothing; a status of 0 is none; every other reference that names nothing gives its text.
TEST_F(ElevesEssai, ConversionFailuresNameTheReference) {
  Remplir();
  struct TCas {
    std::size_t Decalage;
    std::uint32_t Valeur;
    const char* Echec;  // nil: converts
  } cas[] = {
      {152 + 8, 0, "Regime inexistant"},        {216 + 8, 999, "Regime inexistant"},
      {152 + 12, 0, "RegimeSorite inexistant"}, {152 + 16, 0, nullptr},
      {216 + 16, 999, "StatutEleve inexistant"}, {216, 999, "MEF inexistant"},
      {136, 999, "Ville inexistante"},           {144, 999, "Pays inexistant"},
      {300, 999, "EleveGEP Inexistant"},         {536, 999, "Provenance inexistante"},
      {540, 999, "MotifSortie inexistant"},      {576, 999, "Etablissement Inexistant"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Decalage);
    std::vector<std::uint8_t> o = Stocke();
    elEcrire32(o, c.Decalage, c.Valeur);
    TypeEleve e;
    std::string echec;
    EXPECT_EQ(ConvertirVersMemoire(GenreEleve, base, o.data(), &e, &echec), c.Echec == nullptr);
    if (c.Echec != nullptr) {
      EXPECT_EQ(echec, c.Echec);
    }
  }
  // Written from memory, a regime of 0 fails too.
  TypeEleve e = Modele("A");
  e.InfosScolarite[1].RegimeSortie = 0;
  std::vector<std::uint8_t> o(TailleReseauEleve);
  std::string echec;
  EXPECT_FALSE(ConvertirVersReseau(GenreEleve, base, &e, o.data(), &echec));
  EXPECT_EQ(echec, "RegimeSorite inexistant");
}

// Name, first name and birth date are unique, case ignored: the second student is refused
// (37 with the first one's number); another date or first name is another student.
TEST_F(ElevesEssai, NameFirstNameAndDateAreUniqueCaseIgnored) {
  const std::uint32_t martin = Eleve("Martin", "Paul", 40000);
  TResultatParCode* r = nullptr;
  EXPECT_EQ(elCode(TEleve::CreerSurModele(base, Modele("MARTIN", "paul", 40000), &r), r),
            (std::pair<std::uint32_t, std::uint32_t>{37, martin}));
  EXPECT_NE(Eleve("martin", "paul", 40001), martin);
  EXPECT_NE(Eleve("Martin", "", 40000), martin);
  EXPECT_EQ(TEleve::ChercherNomPrenomDate(base, "MARTIN", "PAUL", 40000), martin);
  EXPECT_EQ(TEleve::ChercherNomPrenomDate(base, "Martin", "Paul", 40002), 0u);
  EXPECT_EQ(TEleve::Nombre(base), 3u);
}

// A creation travels as the 584 bytes: the extraction mark set in the model arrives false; a
// regime that does not convert sets the conversion flag and the order refuses.
TEST_F(ElevesEssai, CreationRequestDropsTheExtractionMark) {
  TypeEleve e = Modele("Durand", "Anne", 41000);
  e.EstExtrait = 1;
  TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreEleve, "TOrdreCreerEleveSurModele", TEleve::Table(base), 0));
  auto* c = dynamic_cast<TOrdreGenreCreation*>(o.get());
  ASSERT_NE(c, nullptr);
  c->Modele.assign(reinterpret_cast<const std::uint8_t*>(&e), reinterpret_cast<const std::uint8_t*>(&e) + sizeof e);
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
  EXPECT_FALSE(o->GetErreurConversion());
  TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, "TOrdreCreerEleveSurModele", octets);
  EXPECT_FALSE(relu->GetErreurConversion());
  auto* lu = dynamic_cast<TOrdreGenreCreation*>(relu.get());
  ASSERT_NE(lu, nullptr);
  ASSERT_EQ(lu->Modele.size(), sizeof(TypeEleve));
  TypeEleve modele;
  std::memcpy(&modele, lu->Modele.data(), sizeof modele);
  EXPECT_EQ(modele.EstExtrait, 0u);
  EXPECT_EQ(LireTexteCourt(&modele.Prenom), "Anne");
  EXPECT_EQ(modele.InfosScolarite[1].Regime, services.Regime);

  e.InfosScolarite[0].Regime = 0;
  TPossede<TOrdreDBReseauModal> o2(CreerOrdreGenre(GenreEleve, "TOrdreCreerEleveSurModele", TEleve::Table(base), 0));
  dynamic_cast<TOrdreGenreCreation*>(o2.get())
      ->Modele.assign(reinterpret_cast<const std::uint8_t*>(&e), reinterpret_cast<const std::uint8_t*>(&e) + sizeof e);
  (void)OctetsRequete(contexte, o2.get());
  EXPECT_TRUE(o2->GetErreurConversion());
}

// The year orders write the field of the kind chosen only; a regime must name one (70), a status
// may be none, a kind beyond 1 or a missing student refuses; checking only writes nothing; the
// name order on a missing student gives (29, 3, N).
TEST_F(ElevesEssai, YearOrdersWriteTheChosenYearOnly) {
  const std::uint32_t n = Eleve("Leroy");
  const std::uint32_t regime = Reference("REGIME", 5);
  const std::uint32_t statut = Reference("STATUTELEVE", 5);
  using P = std::pair<std::uint32_t, std::uint32_t>;
  struct TCas {
    const char* Classe;
    std::uint8_t Annee;
    std::uint32_t Valeur;
    std::uint8_t Mode;
    P Attendu;
  } cas[] = {
      {"TOrdreModifierRegimeEleve", 1, regime, 1, {0, 0}},
      {"TOrdreModifierRegimeEleve", 1, regime, 0, {0, 0}},
      {"TOrdreModifierRegimeEleve", 0, 0, 0, {70, 0}},
      {"TOrdreModifierRegimeSortieEleve", 0, 888, 0, {71, 888}},
      {"TOrdreModifierStatutEleveEleve", 0, statut, 0, {0, 0}},
      {"TOrdreModifierStatutEleveEleve", 0, 0, 0, {0, 0}},
      {"TOrdreModifierMEFEleve", 2, 0, 0, {11, NumeroAucun}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Classe << " " << int(c.Annee) << " " << c.Valeur);
    TResultatParCode* r = nullptr;
    const bool ok = TEleve::ModifierAnnee(base, c.Classe, n, c.Annee, c.Valeur, &r, c.Mode);
    EXPECT_EQ(elCode(ok, r), c.Attendu);
    if (c.Mode == 1) {
      EXPECT_EQ(Lire(n).InfosScolarite[1].Regime, services.Regime);
    }
  }
  const TypeEleve e = Lire(n);
  EXPECT_EQ(e.InfosScolarite[0].Regime, services.Regime);
  EXPECT_EQ(e.InfosScolarite[1].Regime, regime);
  EXPECT_EQ(e.InfosScolarite[0].StatutEleve, 0u);

  TResultatParCode* r = nullptr;
  EXPECT_EQ(elCode(TEleve::ModifierAnnee(base, "TOrdreModifierRegimeEleve", 99, 0, regime, &r), r), (P{3, 99}));
  ASSERT_TRUE(TEleve::Table(base)->AllerA(n));
  EXPECT_EQ(elCode(TEleve::ModifierNomSur(base, 99, "X", &r), r), (P{3, 99}));
  EXPECT_EQ(TypeQo::ArticleCourant(TEleve::Table(base)->Curseur()), n);
  EXPECT_TRUE(TEleve::ModifierNomSur(base, n, "Leroy-Martin", &r));
  const TypeEleve renomme = Lire(n);
  EXPECT_EQ(LireTexteCourt(&renomme.Nom), "Leroy-Martin");
}

// The checks of stored records, one reference made dangling each time: reported with its text
// and the student's number; corrected to none (a regime to the article with an empty label,
// made when the base lacks it); a regime that no default article can cure deletes the student
// through its deletion order, whose dependants go first.
TEST_F(ElevesEssai, ChecksCorrectDanglingReferencesAndDeleteOnlyTheIncurable) {
  struct TCas {
    const char* Genre;
    const char* Erreur;
    const char* Correction;
    bool DefautPossible;  // the default regime articles can be made
    bool Supprime;
  } cas[] = {
      {"VILLE", "NumeroVilleNaissance incorrect pour le Eleve ", "Correction NumeroVilleNaissance pour le Eleve ", true,
       false},
      {"STATUTELEVE", "NumeroStatutEleve incorrect pour le Eleve ", "Correction NumeroStatutEleve pour le Eleve ", true,
       false},
      {"MEF", "NumeroMEF incorrect pour le Eleve ", "Correction NumeroMEF pour le Eleve ", true, false},
      {"REGIME", "NumeroRegime incorrect pour le Eleve ", "Correction NumeroRegime pour le Eleve ", true, false},
      {"REGIME", "NumeroRegime incorrect pour le Eleve ", "Suppression du Eleve", false, true},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Genre << " " << c.DefautPossible);
    services.CreationPossible = c.DefautPossible;
    TypeEleve e = Modele(std::string("E") + c.Genre + (c.Supprime ? "x" : ""));
    const std::uint32_t autre = Eleve(Modele("Temoin" + std::to_string(&c - cas)));
    std::uint32_t cible = 0;
    if (std::string(c.Genre) == "VILLE") {
      e.VilleNaissance = cible = Reference("VILLE", 9);
    } else if (std::string(c.Genre) == "STATUTELEVE") {
      e.InfosScolarite[1].StatutEleve = cible = Reference("STATUTELEVE", 9);
    } else if (std::string(c.Genre) == "MEF") {
      TypeMEF m = TMEF::Vierge(base);
      EcrireTexteCourt(&m.Code, LongueurCodeMEF, "MX");
      e.InfosScolarite[1].MEF = e.InfosScolarite[0].MEF = cible = Ajouter(GenreMEF, &m);
    } else {
      // The default regime itself goes: the record names nothing and the default is missing.
      cible = services.Regime;
    }
    const std::uint32_t n = Eleve(e);
    TypeSMS sms;  // a text message to the student: it goes with it
    EcrireTexteCourt(&sms.PNSMID, LongueurPNSMID, std::string(c.Genre) + (c.Supprime ? "x" : ""));
    sms.GenreDestinataire = DestinataireSMSEleve;
    sms.Destinataire = n;
    const std::uint32_t message = Ajouter(GenreSMS, &sms);
    if (std::string(c.Genre) == "MEF") {
      ASSERT_TRUE(TMEF::Table(base)->AllerA(cible));
      ASSERT_EQ(TMEF::Table(base)->SupprimerArticleCourant(), nullptr);
    } else {
      Effacer(c.Genre, cible);
    }
    const std::string dump = "Eleve : N°" + std::to_string(n) + ";";
    const std::string erreurs = elVerifier(TEleve::Table(base), false);
    EXPECT_NE(erreurs.find(c.Erreur + dump), std::string::npos) << erreurs;
    // Both faulty year kinds make one error for the student.
    const std::size_t premiere = erreurs.find(c.Erreur + dump);
    EXPECT_EQ(erreurs.find(c.Erreur + dump, premiere + 1), std::string::npos) << erreurs;
    // Every student of the regime gone is reported; the first correction makes the default
    // article again, which cures the others.
    const std::string corrections = elVerifier(TEleve::Table(base), true);
    EXPECT_NE(corrections.find(c.Correction), std::string::npos) << corrections;
    EXPECT_EQ(TEleve::Existe(base, n), !c.Supprime);
    if (c.Supprime) {
      // Every student named the regime gone: the witness goes too, each after its dependants.
      EXPECT_FALSE(TEleve::Existe(base, autre));
      EXPECT_FALSE(TableSMS(base)->Existe(message));
    } else {
      const TypeEleve lu = Lire(n);
      EXPECT_EQ(lu.VilleNaissance, 0u);
      EXPECT_EQ(lu.InfosScolarite[0].MEF, 0u);
      EXPECT_EQ(lu.InfosScolarite[1].MEF, 0u);
      EXPECT_EQ(lu.InfosScolarite[1].StatutEleve, 0u);
      EXPECT_NE(lu.InfosScolarite[0].Regime, 0u);
      EXPECT_TRUE(TableDuGenre(base, "REGIME")->Existe(lu.InfosScolarite[1].Regime));
      EXPECT_TRUE(TableSMS(base)->Existe(message));
      EXPECT_EQ(elVerifier(TEleve::Table(base), false), "");
    }
  }
}

// A merge: a student whose name, first name and date exist stands for the existing one,
// nothing created, later references lead to it; a new one is created with its references as
// the merge made them; a GEP division unknown here leaves a student out of a conversion (3)
// and is emptied by a merge of another base (1).
TEST_F(ElevesEssai, MergeMapsAnExistingStudentAndTranslatesReferences) {
  for (std::uint8_t genre : {1, 3}) {
    SCOPED_TRACE(int(genre));
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeRegimeEleveEssai nombre;  // large enough for every stand-in
    nombre.Valeur = 0;
    // Stand-in records, zero-filled to the size of the kinds now registered.
    const std::uint32_t sourceRegime = AjouterDans(autre, GenresReferencesEleveEssai[2], &nombre);
    const std::uint32_t sourceSortie = AjouterDans(autre, GenresReferencesEleveEssai[3], &nombre);
    nombre.Valeur = 77;
    (void)AjouterDans(autre, GenresReferencesEleveEssai[0], &nombre);
    const std::uint32_t sourceVille = AjouterDans(autre, GenresReferencesEleveEssai[0], &nombre);
    const std::uint32_t existant = genre == 1 ? Eleve("Bernard", "Luc", 40000) : TEleve::ChercherNomPrenomDate(base, "Bernard", "Luc", 40000);
    const std::uint32_t avant = TEleve::Nombre(base);
    TypeEleve e;
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, "BERNARD");
    EcrireTexteCourt(&e.Prenom, LongueurNomEleve, "luc");
    e.Date = 40000;
    for (auto& a : e.InfosScolarite) {
      a.Regime = sourceRegime;
      a.RegimeSortie = sourceSortie;
    }
    const std::uint32_t sourceExistant = AjouterDans(autre, GenreEleve, &e);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, "Nouveau");
    e.VilleNaissance = sourceVille;
    e.IdPrv = 12;
    EcrireTexteCourt(&e.NomDivisionGEP, LongueurNomDivisionGEPEleve, "INCONNUE");
    (void)AjouterDans(autre, GenreEleve, &e);

    // The merge of the tables in order, its correspondences kept for a look at the end.
    auto parametres = CreerPossede<TNetParametresFusion>(std::uint8_t{0}, nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = genre;
    for (const char* nom : {"REGIME", "REGIMESORTIE", "VILLE", "ELEVE"}) {
      TResultat* r = TCustomNetTable::Fusionner(TableDuGenre(base, nom), TableDuGenre(autre, nom), parametres.get());
      EXPECT_EQ(r, nullptr) << nom << " " << TexteResultat(r);
      Liberer(r);
    }
    EXPECT_EQ(TEleve::ChercherNomPrenomDate(base, "Bernard", "Luc", 40000), existant);
    // A later reference to the copied student leads to the existing one.
    std::uint32_t traduit = sourceExistant;
    ASSERT_TRUE(parametres->Correspondances.EstCreee());
    EXPECT_TRUE(parametres->Correspondances.TraduireNumeroFusion(traduit, TableDuGenre(autre, "ELEVE")));
    EXPECT_EQ(traduit, existant);
    const std::uint32_t nouveau = TEleve::ChercherNomPrenomDate(base, "Nouveau", "luc", 40000);
    EXPECT_EQ(TEleve::Nombre(base), avant + (genre == 1 ? 1u : 0u));
    if (genre == 1) {
      ASSERT_NE(nouveau, 0u);
      const TypeEleve lu = Lire(nouveau);
      EXPECT_EQ(lu.NomDivisionGEP.Longueur, 0u);
      EXPECT_EQ(lu.IdPrv, 12);
      ASSERT_TRUE(TVille::Existe(base, lu.VilleNaissance));
      EXPECT_EQ(TVille::GetLibelle(base, lu.VilleNaissance), TVille::GetLibelle(autre, sourceVille));
      EXPECT_TRUE(TableDuGenre(base, "REGIME")->Existe(lu.InfosScolarite[1].Regime));
      ASSERT_TRUE(TEleve::Table(base)->AllerA(nouveau));
      ASSERT_EQ(TEleve::Table(base)->SupprimerArticleCourant(), nullptr);
    } else {
      EXPECT_EQ(nouveau, 0u);
    }
    Liberer(autre);
  }
}

// The dump: "Eleve" right-aligned in the indent, the items of the mask in bit order (bits 13,
// 14, 19 and 20 a blank alone), the suffix; a missing student.
TEST_F(ElevesEssai, DumpFollowsTheMask) {
  TypeEleve e = Modele("Petit", "Lea", 0);
  e.Ville = Reference("VILLE", 3);
  e.AvecSMS = 1;
  const std::uint32_t n = Eleve(e);
  struct TCas {
    std::uint32_t Champs;
    const char* Suffixe;
    std::int32_t Retrait;
    std::string Attendu;
  } cas[] = {
      {0, "", 0, "Eleve"},
      {0, "fin", 8, "   Eleve fin"},
      {1, "", 0, "Eleve : N°" + std::to_string(n) + ";"},
      {(1u << 3) | (1u << 4) | (1u << 13), "", 0, "Eleve : Nom = 'Petit'; Prenom = 'Lea'; "},
      {(1u << 9) | (1u << 22) | (1u << 28), "s", 0,
       "Eleve : Date = ; AvecSMS = OUI; Ville = Ville" + std::to_string(e.Ville) + "; s"},
  };
  for (const TCas& c : cas) EXPECT_EQ(TEleve::Tracer(base, n, c.Champs, c.Suffixe, c.Retrait), c.Attendu);
  EXPECT_EQ(TEleve::Tracer(base, 999, 1, "x", 7), "       Eleve N°999 inconnu x");
}

// Read again from the base file: the student whole; a GEP division name that names no division
// any more is read as empty, without error.
TEST_F(ElevesEssai, FileReadKeepsTheStudentAndDropsAnUnknownDivision) {
  services.Divisions["D1"] = 4;
  TypeEleve e = Modele("Roux", "Jean", 39500);
  EcrireTexteCourt(&e.NomDivisionGEP, LongueurNomDivisionGEPEleve, "D1");
  e.IdPrv = 100007;
  e.InfosScolarite[1].Redoublant = 1;
  const std::uint32_t n = Eleve(e);
  const TypeEleve avant = Lire(n);
  Rouvrir();
  services.Base = base;
  const std::uint32_t relu = TEleve::ChercherNomPrenomDate(base, "Roux", "Jean", 39500);
  ASSERT_NE(relu, 0u);
  TypeEleve lu = Lire(relu);
  EXPECT_EQ(std::memcmp(&lu.Nom, &avant.Nom, sizeof lu - offsetof(TypeEleve, Nom)), 0);
  services.Divisions.clear();
  Rouvrir();
  services.Base = base;
  EXPECT_EQ(Lire(TEleve::ChercherNomPrenomDate(base, "Roux", "Jean", 39500)).NomDivisionGEP.Longueur, 0u);
}
