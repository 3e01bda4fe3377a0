// The student records of bases written by older versions: each older layout read from a
// record built by hand from its offsets and completed from its base, the conversion failures
// and the default establishment of a base with several, and a base of an older version saved
// again in the current layout.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/courses/Eleves.h"
#include "model/courses/Mef.h"
#include "model/orders/TableGenre.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

TVersionLogiciel elAnciensVersion(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release) {
  return TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, release, 0);
}

// A base that writes the header of version 11.5.
class ElevesAnciensBase11 : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return elAnciensVersion(11, 5, 0); }
};

void elAnciensPoser32(std::vector<std::uint8_t>& o, std::int32_t decalage, std::uint32_t v) {
  if (decalage >= 0) std::memcpy(o.data() + decalage, &v, 4);
}
void elAnciensPoserTexte(std::vector<std::uint8_t>& o, std::int32_t decalage, const std::string& t) {
  if (decalage < 0) return;
  o[static_cast<std::size_t>(decalage)] = static_cast<std::uint8_t>(t.size());
  std::memcpy(o.data() + decalage + 1, t.data(), t.size());
}

// The services of an older base's reading: GEP students' numbers in the establishment, the
// establishments, and every birth place handed on (place ident, student ident).
class TFauxServicesElevesAnciens : public TFauxServicesEleves {
 public:
  std::string NumeroDansEtablissementEleveGEP(std::uint32_t eleveGEP) override {
    const auto i = NumerosGEP.find(eleveGEP);
    return i != NumerosGEP.end() ? i->second : std::string();
  }
  bool PlusieursEtablissements() override { return Plusieurs; }
  std::uint32_t EtablissementPrincipal() override { return Principal; }
  void NoterLieuNaissanceAncien(std::uint32_t lieu, std::uint32_t identEleve) override {
    Lieux.emplace_back(lieu, identEleve);
  }

  std::map<std::uint32_t, std::string> NumerosGEP;
  bool Plusieurs = false;
  std::uint32_t Principal = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Lieux;
};

// Where a layout stores each field (-1: absent), written from the layouts' offset table.
struct TDecalagesEleveAncien {
  std::int32_t NumeroNational, Date, Lieu, PaysNat, Sexe, MEF, Regime, Division, EleveGEP, Email, Telephone, SMS;
  std::array<std::int32_t, 4> Adresses;
  std::int32_t CodePostal, Ville, Pays, NumeroEtab, DateSortie;
  bool Prenoms, AnneeSuivante;
};

class ElevesAnciens : public BaseElevesEssai {
 protected:
  void SetUp() override {
    BaseElevesEssai::SetUp();
    Installer();
  }
  // The faked services over the current base, its reference records made.
  void Installer() {
    faux.Base = base;
    InstallerServicesEleves(contexte, 0, &faux);
    faux.Regime = Reference("REGIME", 0);
    faux.RegimeSortie = Reference("REGIMESORTIE", 0);
    regime2 = Reference("REGIME", 2);
    pays = Reference("PAYS", 1);
    pays2 = Reference("PAYS", 2);
    ville = Reference("VILLE", 1);
    eleveGEP = Reference("ELEVEGEP", 1);
    faux.Principal = Reference("ETABLISSEMENT", 1);
    TypeMEF m = TMEF::Vierge(base);
    EcrireTexteCourt(&m.Code, LongueurCodeMEF, "M1");
    mef = Ajouter(GenreMEF, &m);
    faux.Divisions["DIV1"] = 7;
    faux.NumerosGEP[eleveGEP] = "GEP-0123456789";
    faux.Lieux.clear();
  }
  // A fresh base whose header says that version, its tables declared for it.
  void OuvrirVersion(const TVersionLogiciel& version) {
    Liberer(base);
    base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DefinirEntete(version);
    base->DeclarerTablesDe(RegistreGenresTables());
    Installer();
  }
  std::uint32_t Ident(const char* genre, std::uint32_t n) { return TNetQo::IdentDeNumeroDe(Table(*GenreParNom(genre)), n); }

  std::vector<std::uint8_t> Stocke(std::uint32_t taille, const TDecalagesEleveAncien& d) {
    std::vector<std::uint8_t> o(taille, 0);
    elAnciensPoser32(o, 0, 321);
    elAnciensPoserTexte(o, 4, "Dupont");
    elAnciensPoserTexte(o, 30, "Paul");
    if (d.Prenoms) {
      elAnciensPoserTexte(o, 56, "Jean");
      elAnciensPoserTexte(o, 82, "Louis");
    }
    // At most 15 characters where the field has 16 bytes.
    elAnciensPoserTexte(o, d.NumeroNational, "0123456789ABCDE");
    const double date = 39000.0;
    std::memcpy(o.data() + d.Date, &date, 8);
    elAnciensPoser32(o, d.Lieu, 555);
    elAnciensPoser32(o, d.PaysNat, Ident("PAYS", pays));
    o[static_cast<std::size_t>(d.Sexe)] = 1;
    elAnciensPoser32(o, d.MEF, Ident("MEF", mef));
    o[static_cast<std::size_t>(d.MEF + 4)] = 1;
    if (d.Regime >= 0) {
      elAnciensPoser32(o, d.Regime, Ident("REGIME", regime2));
      elAnciensPoser32(o, d.Regime + 4, Ident("REGIMESORTIE", faux.RegimeSortie));
    }
    if (d.AnneeSuivante) {
      elAnciensPoser32(o, 144, Ident("PAYS", pays2));
      elAnciensPoser32(o, 216 + 8, Ident("REGIME", faux.Regime));
      elAnciensPoser32(o, 216 + 12, Ident("REGIMESORTIE", faux.RegimeSortie));
      elAnciensPoserTexte(o, 216 + 40, "2NDE1");
    }
    elAnciensPoserTexte(o, d.Division, "DIV1");
    elAnciensPoser32(o, d.EleveGEP, Ident("ELEVEGEP", eleveGEP));
    elAnciensPoserTexte(o, d.Email, "paul@exemple.fr");
    elAnciensPoserTexte(o, d.Telephone, "0102030405");
    if (d.SMS >= 0) o[static_cast<std::size_t>(d.SMS)] = 1;
    for (std::size_t i = 0; i < 4; ++i)
      elAnciensPoserTexte(o, d.Adresses[i], i == 0 ? "12 rue de la Republique 1" : std::string(1, 'A' + i));
    elAnciensPoserTexte(o, d.CodePostal, "75001");
    elAnciensPoser32(o, d.Ville, Ident("VILLE", ville));
    elAnciensPoser32(o, d.Pays, Ident("PAYS", pays2));
    elAnciensPoserTexte(o, d.NumeroEtab, "N42");
    if (d.DateSortie >= 0) {
      const double sortie = 46500.0;
      std::memcpy(o.data() + d.DateSortie, &sortie, 8);
    }
    return o;
  }

  // The record read as the base file read does: converted from the layout of the base's
  // header, added, then completed from the base.
  TypeEleve Lu(const std::vector<std::uint8_t>& octets, std::string* echec = nullptr) {
    TNetGenre* t = TEleve::Table(base);
    const TFormeAncienne* forme = t->Forme();
    TypeEleve e;
    std::string texte;
    const bool ok = forme != nullptr ? ConvertirVersMemoireDepuis(GenreEleve, *forme, base, octets.data(), &e, &texte)
                                     : ConvertirVersMemoire(GenreEleve, base, octets.data(), &e, &texte);
    if (echec != nullptr) *echec = texte;
    if (!ok) return e;
    EXPECT_EQ(e.Ident, 321u);
    std::uint32_t n = 0;
    TErreur* r = t->Creer(&e, n);
    EXPECT_EQ(r, nullptr) << (r != nullptr ? r->Message() : "");
    Liberer(r);
    Liberer(GenreEleve.ApresLecture(t, n));
    return Lire(n);
  }

  TFauxServicesElevesAnciens faux;
  std::uint32_t regime2 = 0, pays = 0, pays2 = 0, ville = 0, eleveGEP = 0, mef = 0;
};

// Each version is read by its layout; what a layout lacks is what a student of that time had:
// the default regimes, a number in the establishment from its GEP student, the country of
// birth from the nationality, the main establishment, no private identifier.
TEST_F(ElevesAnciens, EachLayoutReadsItsRecordBuiltFromItsOffsets) {
  struct Cas {
    TVersionLogiciel Version;
    const char* Lecteur;
    std::uint32_t Taille;
    TDecalagesEleveAncien D;
  };
  constexpr std::array<std::int32_t, 4> aucune{-1, -1, -1, -1};
  const Cas cas[] = {
      {elAnciensVersion(10, 5, 0), "TNetEleveAvant1100", 192,
       {56, 72, 80, 84, 88, 96, -1, 104, 124, 128, -1, -1, aucune, -1, -1, -1, -1, -1, false, false}},
      {elAnciensVersion(11, 9, 9), "TNetEleveAvant1200", 200,
       {56, 80, 88, 92, 96, 104, -1, 112, 132, 136, -1, -1, aucune, -1, -1, -1, -1, -1, false, false}},
      {elAnciensVersion(12, 0, 1), "TNetEleveAvant1202", 232,
       {56, 80, 88, 92, 96, 104, 112, -1, -1, 144, 205, 226, aucune, -1, -1, -1, -1, -1, false, false}},
      {elAnciensVersion(12, 0, 6), "TNetEleveAvant1207", 296,
       {56, 80, 88, 92, 96, 104, 112, -1, -1, 144, 205, 226, {227, 253, -1, -1}, 279, 288, -1, -1, -1, false,
        false}},
      {elAnciensVersion(12, 5, 0), "TNetEleveAvant1300", 352,
       {108, 128, 136, 140, 144, 152, 160, -1, -1, 192, 253, 274, {275, 301, -1, -1}, 327, 336, -1, 340, -1, true,
        false}},
      {elAnciensVersion(13, 0, 4), "TNetEleveAvant1305", 440,
       {108, 128, 136, 140, 144, 152, 160, 168, 188, 192, 253, 274, {275, 308, 341, 374}, 407, 416, 420, 424, -1,
        true, false}},
      {elAnciensVersion(13, 9, 0), "TNetEleveAvant1400", 448,
       {108, 128, 136, 140, 144, 152, 160, 168, 188, 192, 253, 274, {275, 308, 341, 374}, 407, 416, 420, 424, 440,
        true, false}},
      {elAnciensVersion(14, 0, 1), "TNetEleveAvant1402", 576,
       {108, 128, -1, 140, 148, 152, 160, 280, 300, 304, 365, 386, {387, 420, 453, 486}, 519, 528, 532, 544, 560,
        true, true}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Lecteur);
    ASSERT_EQ(ClassePourEntete(GenreEleve, k.Version), k.Lecteur);
    OuvrirVersion(k.Version);
    ASSERT_EQ(TEleve::Table(base)->NomLecteur(), k.Lecteur);
    ASSERT_EQ(TEleve::Table(base)->Forme()->TailleReseau, k.Taille);
    const TDecalagesEleveAncien& d = k.D;
    std::string echec;
    const TypeEleve e = Lu(Stocke(k.Taille, d), &echec);
    ASSERT_EQ(echec, "");
    const auto texte = [](const auto& champ) { return LireTexteCourt(&champ); };
    EXPECT_EQ(texte(e.Nom), "Dupont");
    EXPECT_EQ(texte(e.Prenom), "Paul");
    EXPECT_EQ(texte(e.Prenom2), d.Prenoms ? "Jean" : "");
    EXPECT_EQ(texte(e.Prenom3), d.Prenoms ? "Louis" : "");
    EXPECT_EQ(texte(e.NumeroNational), "0123456789ABCDE");
    EXPECT_EQ(e.Date, 39000.0);
    EXPECT_EQ(e.Sexe, 1u);
    EXPECT_EQ(e.PaysNat, pays);
    // The country of birth is the nationality until 14.0.2; the town of birth none.
    EXPECT_EQ(e.PaysNaissance, d.AnneeSuivante ? pays2 : pays);
    EXPECT_EQ(e.VilleNaissance, 0u);
    // The current year: MEF and repeat mark read, the regime where stored, else the empty-label
    // one; the next year the defaults (its class name only in the current layout).
    EXPECT_EQ(e.InfosScolarite[0].MEF, mef);
    EXPECT_EQ(e.InfosScolarite[0].Redoublant, 1u);
    EXPECT_EQ(e.InfosScolarite[0].Regime, d.Regime >= 0 ? regime2 : faux.Regime);
    EXPECT_EQ(e.InfosScolarite[1].MEF, 0u);
    EXPECT_EQ(e.InfosScolarite[1].Regime, faux.Regime);
    for (const TypeInfosScolarite& a : e.InfosScolarite) {
      EXPECT_EQ(a.RegimeSortie, faux.RegimeSortie);
      EXPECT_EQ(a.StatutEleve, 0u);
    }
    EXPECT_EQ(texte(e.InfosScolarite[1].NomClasse), d.AnneeSuivante ? "2NDE1" : "");
    // A valid GEP division name is kept by every layout that stores it, 12.0.0 and 12.0.1 too.
    EXPECT_EQ(texte(e.NomDivisionGEP), d.Division >= 0 ? "DIV1" : "");
    EXPECT_EQ(e.EleveGEP, d.EleveGEP >= 0 ? eleveGEP : 0u);
    EXPECT_EQ(texte(e.Email), "paul@exemple.fr");
    EXPECT_EQ(texte(e.Telephone), d.Telephone >= 0 ? "0102030405" : "");
    EXPECT_EQ(e.AvecSMS, d.SMS >= 0 ? 1u : 0u);
    // An old address line of 25 characters fits the 32 of today; the lines a layout lacks are empty.
    EXPECT_EQ(texte(e.Adresse1), d.Adresses[0] >= 0 ? "12 rue de la Republique 1" : "");
    EXPECT_EQ(texte(e.Adresse2), d.Adresses[1] >= 0 ? "B" : "");
    EXPECT_EQ(texte(e.Adresse3), d.Adresses[2] >= 0 ? "C" : "");
    EXPECT_EQ(texte(e.Adresse4), d.Adresses[3] >= 0 ? "D" : "");
    EXPECT_EQ(texte(e.CodePostal), d.CodePostal >= 0 ? "75001" : "");
    EXPECT_EQ(e.Ville, d.Ville >= 0 ? ville : 0u);
    EXPECT_EQ(e.Pays, d.Pays >= 0 ? pays2 : 0u);
    // Without a stored number, the GEP student's cut to 11 characters; none without a GEP student.
    EXPECT_EQ(texte(e.NumeroDansEtablissement), d.NumeroEtab >= 0 ? "N42" : d.EleveGEP >= 0 ? "GEP-0123456" : "");
    EXPECT_EQ(e.DateSortieEtablissement, d.DateSortie >= 0 ? 46500.0 : 0.0);
    EXPECT_EQ(e.IdPrv, -1);
    EXPECT_EQ(e.NumeroDefautEtablissement, faux.Principal);
    EXPECT_EQ(e.LieuNaissanceAncien, 0u);
    // The old birth place goes to the place conversion with the student's ident.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> lieux =
        d.Lieu >= 0 ? std::vector<std::pair<std::uint32_t, std::uint32_t>>{{555u, e.Ident}}
                    : std::vector<std::pair<std::uint32_t, std::uint32_t>>{};
    EXPECT_EQ(faux.Lieux, lieux);
  }
}

// The failures of an older record are those of today (a stored regime ident 0, a nationality
// that names nothing); a base of several establishments gives no default establishment; a
// division name that names no division is emptied.
TEST_F(ElevesAnciens, FailuresEstablishmentsAndUnknownDivision) {
  const TDecalagesEleveAncien d1300{108, 128, 136, 140, 144, 152, 160, -1, -1, 192, 253, 274, {275, 301, -1, -1},
                              327, 336, -1, 340, -1, true, false};
  OuvrirVersion(elAnciensVersion(12, 9, 0));
  std::vector<std::uint8_t> o = Stocke(352, d1300);
  elAnciensPoser32(o, 160, 0);
  std::string echec;
  (void)Lu(o, &echec);
  EXPECT_EQ(echec, "Regime inexistant");
  o = Stocke(352, d1300);
  elAnciensPoser32(o, 140, 9999);
  (void)Lu(o, &echec);
  EXPECT_EQ(echec, "Pays inexistant");

  const TDecalagesEleveAncien d1402{108, 128, -1, 140, 148, 152, 160, 280, 300, 304, 365, 386, {387, 420, 453, 486},
                              519, 528, 532, 544, 560, true, true};
  OuvrirVersion(elAnciensVersion(14, 0, 1));
  faux.Plusieurs = true;
  faux.Divisions.clear();
  const TypeEleve e = Lu(Stocke(576, d1402), &echec);
  ASSERT_EQ(echec, "");
  EXPECT_EQ(e.NumeroDefautEtablissement, 0u);
  EXPECT_EQ(e.NomDivisionGEP.Longueur, 0u);
  EXPECT_EQ(e.IdPrv, -1);
}

// A base of version 11 opens through its 200-byte layout with the default regimes in both
// years; saved again it is written in the current layout, so that what only the current
// layout holds survives the next opening.
TEST_F(ElevesAnciens, ABaseSavedAgainIsWrittenInTheCurrentLayout) {
  Liberer(base);
  base = Creer<ElevesAnciensBase11>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(base->EnteteCourante());
  base->DeclarerTablesDe(RegistreGenresTables());
  Installer();
  ASSERT_EQ(TEleve::Table(base)->NomLecteur(), "TNetEleveAvant1200");
  TypeEleve m = Modele("Roux", "Jean", 39500);
  EcrireTexteCourt(&m.NomDivisionGEP, LongueurNomDivisionGEPEleve, "DIV1");
  m.InfosScolarite[0].Regime = regime2;
  m.PaysNat = pays;
  EcrireTexteCourt(&m.Telephone, LongueurTelephoneEleve, "0102030405");
  std::uint32_t n = 0;
  TErreur* r = TEleve::Table(base)->Creer(&m, n);
  ASSERT_EQ(r, nullptr) << r->Message();
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);

  // Opened from version 11: no regime stored, the empty-label ones in both years.
  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DefinirEntete(elAnciensVersion(11, 5, 0));
  base->DeclarerTablesDe(RegistreGenresTables());
  faux.Base = base;
  TResultat* lecture = base->LireFichiers(nullptr);
  ASSERT_EQ(lecture, nullptr) << TexteResultat(lecture);
  ASSERT_EQ(TEleve::Table(base)->NomLecteur(), "TNetEleveAvant1200");
  n = TEleve::ChercherNomPrenomDate(base, "Roux", "Jean", 39500);
  ASSERT_NE(n, 0u);
  TypeEleve lu = Lire(n);
  for (const TypeInfosScolarite& a : lu.InfosScolarite) {
    EXPECT_EQ(a.Regime, faux.Regime);
    EXPECT_EQ(a.RegimeSortie, faux.RegimeSortie);
  }
  EXPECT_EQ(lu.PaysNaissance, pays);
  EXPECT_EQ(LireTexteCourt(&lu.NomDivisionGEP), "DIV1");
  EXPECT_EQ(lu.Telephone.Longueur, 0u);
  EXPECT_EQ(lu.NumeroDefautEtablissement, faux.Principal);
  // What only the current layout holds, set before saving again.
  EcrireTexteCourt(&lu.Telephone, LongueurTelephoneEleve, "0102030405");
  lu.IdPrv = 100042;
  ASSERT_TRUE(TypeQo::Modifier(TEleve::Table(base)->Curseur(), n, &lu));
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);

  Liberer(base);
  base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
  base->DeclarerTablesDe(RegistreGenresTables());
  faux.Base = base;
  lecture = base->LireFichiers(nullptr);
  ASSERT_EQ(lecture, nullptr) << TexteResultat(lecture);
  EXPECT_EQ(TEleve::Table(base)->NomLecteur(), "TNetEleve");
  lu = Lire(TEleve::ChercherNomPrenomDate(base, "Roux", "Jean", 39500));
  EXPECT_EQ(LireTexteCourt(&lu.Telephone), "0102030405");
  EXPECT_EQ(lu.IdPrv, 100042);
  EXPECT_EQ(lu.InfosScolarite[1].Regime, faux.Regime);
  EXPECT_EQ(lu.PaysNaissance, pays);
  EXPECT_EQ(LireTexteCourt(&lu.NomDivisionGEP), "DIV1");
}

}  // namespace

}  // namespace brevanor::test
