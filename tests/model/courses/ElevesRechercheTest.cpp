// Students beyond their plain fields: names without regard to accents, the matching of an
// imported student (the cascade of flags and its ambiguity), the private export identifier,
// majority and leaving against an injected today, and the lists and counts by reference.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsEleves.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class ElevesRechercheEssai : public BaseElevesEssai {
 protected:
  void* Q() { return TEleve::Table(base)->Curseur(); }
  std::uint32_t Courant() { return TypeQo::ArticleCourant(Q()); }
  // Writes a record straight into the table (fields the orders do not carry).
  void Ecrire(std::uint32_t n, const TypeEleve& e) { ASSERT_TRUE(TypeQo::Modifier(Q(), n, &e)); }
  // An imported record.
  static TypeEleve Fiche(std::string_view nom, std::string_view prenom, double date) {
    TypeEleve e;
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
    e.Date = date;
    return e;
  }
  const double jour = platform::EncoderDate(2009, 5, 4);
};

TEST(ElevesRechercheTextes, AccentFreeFormAndFirstWord) {
  struct TCas {
    const char* Texte;
    const char* SansAccent;
    const char* PremierMot;
  };
  const TCas cas[] = {
      {"Jean Pierre", "JEAN PIERRE", "Jean"},
      {"  Marie", "  MARIE", "Marie"},
      {"", "", ""},
      {"Hélène", "HELENE", "Hélène"},
      {"Chloé Zoë", "CHLOE ZOE", "Chloé"},
      {"Çà çà", "CA CA", "Çà"},
      {"   ", "   ", ""},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(eleve::SansAccent(c.Texte), c.SansAccent) << c.Texte;
    EXPECT_EQ(eleve::PremierMot(c.Texte), c.PremierMot) << c.Texte;
  }
}

TEST_F(ElevesRechercheEssai, FirstWordReadersOfAStudent) {
  const std::uint32_t n = Eleve("Durand", "Jean Pierre", jour);
  EXPECT_EQ(eleve::GetPremierPrenom(base, n), "Jean");
  EXPECT_EQ(eleve::GetNomPremierPrenom(base, n), "Durand Jean");
  EXPECT_EQ(eleve::GetPremierPrenomNom(base, n), "Jean Durand");
  EXPECT_EQ(eleve::GetPremierPrenomNom(base, 999), "");
}

// Two students share the name, the birth date and the first word "Jean"; a third has the
// same name, no birth date and the first name of the imported record.
TEST_F(ElevesRechercheEssai, CorrespondentCascadeStopsOnAnAmbiguousFirstWord) {
  const std::uint32_t paul = Eleve("Martin", "Jean Paul", jour);
  Eleve("Martin", "Jean Pierre", jour);
  const std::uint32_t sansDate = Eleve("Martin", "Jean Luc", 0);
  const TypeEleve fiche = Fiche("MARTIN", "Jean Luc", jour);
  using namespace eleve;

  struct TCas {
    std::uint16_t Drapeaux;
    bool Unique;
    std::uint32_t Attendu;  // 0: not found
  };
  const TCas cas[] = {
      {CorrespondantNomsEtDate, false, 0},                       // no Jean Luc of that date
      {CorrespondantPremierPrenom | CorrespondantSansDate, false, 0},  // ambiguous: the cascade ends
      {CorrespondantSansDate, false, sansDate},                  // the student without a date
      {CorrespondantPremierPrenom, true, paul},                  // unique: the first by name
      {CorrespondantNomsSansDate, false, sansDate},              // first names only, one match
  };
  for (const TCas& c : cas) {
    ASSERT_TRUE(TEleve::Table(base)->AllerA(paul));
    EXPECT_EQ(ChercherCorrespondant(base, fiche, c.Drapeaux, c.Unique), c.Attendu != 0) << c.Drapeaux;
    if (c.Attendu != 0) {
      EXPECT_EQ(Courant(), c.Attendu) << c.Drapeaux;
    }
  }

  bool ambigu = false;
  EXPECT_TRUE(ChercherParNomDatePremierPrenom(base, fiche, false, ambigu));
  EXPECT_TRUE(ambigu);
  EXPECT_EQ(Courant(), paul);
  EXPECT_TRUE(ChercherParNomDatePremierPrenom(base, fiche, true, ambigu));
  EXPECT_FALSE(ambigu);
  // Level 0 compares no first name: all three, counted once each over the two passes.
  EXPECT_TRUE(ChercherParNoms(base, fiche, false, 0, ambigu));
  EXPECT_TRUE(ambigu);
}

// Accents and case differ between the imported record and the stored student.
TEST_F(ElevesRechercheEssai, NamesMatchWithoutRegardToAccentsOrCase) {
  const std::uint32_t helene = Eleve("LEFEVRE", "Helene", jour);
  const std::uint32_t autre = Eleve("Lefevre", "Zoe", jour);
  using namespace eleve;
  ASSERT_TRUE(TEleve::Table(base)->AllerA(autre));
  EXPECT_TRUE(ChercherParNomsEtDate(base, Fiche("Lefèvre", "HéLÈNE", jour), 1));
  EXPECT_EQ(Courant(), helene);
  EXPECT_FALSE(ChercherParNomsEtDate(base, Fiche("Lefèvre", "Hélène", jour + 1), 1));
  bool ambigu = true;
  EXPECT_TRUE(ChercherParNoms(base, Fiche("lefèvre", "zoé", 0), false, 1, ambigu));
  EXPECT_FALSE(ambigu);
  EXPECT_EQ(Courant(), autre);
  EXPECT_FALSE(ChercherParNoms(base, Fiche("Lefèvres", "Zoe", 0), false, 1, ambigu));
}

// The national number and the number in the establishment (two of name, first name and
// birth date must agree).
TEST_F(ElevesRechercheEssai, NationalAndEstablishmentNumbers) {
  TypeEleve m = Modele("Petit", "Louis", jour);
  EcrireTexteCourt(&m.NumeroNational, LongueurNumeroNationalEleve, "1234567890A");
  EcrireTexteCourt(&m.NumeroDansEtablissement, LongueurNumeroDansEtablissementEleve, "00042");
  const std::uint32_t petit = Eleve(m);
  const std::uint32_t autre = Eleve("Grand", "", 0);
  using namespace eleve;

  TypeEleve fiche = Fiche("Grand", "Marc", jour + 3);
  EcrireTexteCourt(&fiche.NumeroNational, LongueurNumeroNationalEleve, "1234567890A");
  EXPECT_TRUE(ChercherCorrespondant(base, fiche, CorrespondantNumeroNational, false));
  EXPECT_EQ(Courant(), petit);

  struct TCas {
    const char* Nom;
    const char* Prenom;
    double Date;
    bool Trouve;
  };
  const TCas cas[] = {
      {"PÉTIT", "Marc", jour, true},   // name and date
      {"Durand", "LOUIS", jour, true},    // first name and date
      {"Petit", "Louis", 0, true},        // name and first name
      {"Petit", "Marc", 0, false},        // name alone
      {"Durand", "Marc", jour, false},    // date alone
  };
  for (const TCas& c : cas) {
    TypeEleve f = Fiche(c.Nom, c.Prenom, c.Date);
    EcrireTexteCourt(&f.NumeroDansEtablissement, LongueurNumeroDansEtablissementEleve, "00042");
    ASSERT_TRUE(TEleve::Table(base)->AllerA(autre));
    EXPECT_EQ(ChercherCorrespondant(base, f, CorrespondantNumeroEtablissement, false), c.Trouve) << c.Nom << c.Prenom;
    EXPECT_EQ(Courant(), c.Trouve ? petit : autre) << c.Nom << c.Prenom;
  }

  EXPECT_TRUE(NumeroNationalLibre(base, autre, ""));
  EXPECT_TRUE(NumeroNationalLibre(base, autre, "999"));
  EXPECT_FALSE(NumeroNationalLibre(base, autre, "1234567890A"));
  EXPECT_TRUE(NumeroNationalLibre(base, petit, "1234567890A"));
}

TEST(ElevesRechercheTextes, NumberInEstablishmentValue) {
  const std::pair<const char*, std::int32_t> cas[] = {
      {"00042", 42}, {"12345678901", 12345}, {"", 0}, {"4A2", 0}, {"  7", 7}, {"-12", -12}, {"ABCDE12", 0}};
  for (const auto& [texte, valeur] : cas) EXPECT_EQ(eleve::ValeurNumeroDansEtablissement(texte), valeur) << texte;
}

TEST(ElevesRechercheIdPrv, ShiftAndInverse) {
  struct TCas {
    std::int32_t V, Decale, Inverse;
    bool Valide, Shifted;
  };
  const TCas cas[] = {
      {-1, -1, -1, false, false},          {0, 100000, 100000, true, false}, {42, 100042, 100042, true, false},
      {99999, 199999, 199999, true, false}, {100042, 100042, 42, false, true},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(eleve::IdPrvDecale(c.V), c.Decale) << c.V;
    EXPECT_EQ(eleve::IdPrvInverse(c.V), c.Inverse) << c.V;
    EXPECT_EQ(eleve::EstIdPrvValide(c.V), c.Valide) << c.V;
    EXPECT_EQ(eleve::EstIdPrvDecale(c.V), c.Shifted) << c.V;
  }
}

TEST_F(ElevesRechercheEssai, ExportIdentifierIsTheIdentThenStoredShifted) {
  const std::uint32_t n = Eleve("Blanc", "Ana", jour);
  const std::uint32_t autre = Eleve("Noir", "Ben", jour);
  const auto ident = static_cast<std::int32_t>(Lire(n).Ident);
  ASSERT_LT(ident, 100000);
  int tirages = 0;
  const eleve::TTirageIdPrv compter = [&] { return ++tirages, 5; };

  EXPECT_EQ(eleve::IdPrvDEleve(base, Lire(n), n, true, compter), ident);
  EXPECT_EQ(Lire(n).IdPrv, ident + 100000);
  EXPECT_EQ(tirages, 0);
  // Called again: the same value, and nothing stored when the shifted value is the record's.
  TypeEleve e = Lire(n);
  e.IdPrv = 555;
  Ecrire(n, e);
  TypeEleve fiche = Lire(n);
  fiche.IdPrv = ident + 100000;
  EXPECT_EQ(eleve::IdPrvDEleve(base, fiche, n, true, compter), ident);
  EXPECT_EQ(Lire(n).IdPrv, 555);
  // A valid value is given without any check, even when another student holds it.
  e.IdPrv = 7;
  TypeEleve o = Lire(autre);
  o.IdPrv = 7;
  Ecrire(autre, o);
  EXPECT_EQ(eleve::IdPrvDEleve(base, e, n, true, compter), 7);
  EXPECT_EQ(tirages, 0);

  // The ident taken (shifted) by another student: draws until a free value.
  o.IdPrv = ident + 100000;
  Ecrire(autre, o);
  e.IdPrv = -1;
  Ecrire(n, e);
  std::vector<std::int32_t> suite{ident, 77777};
  std::size_t i = 0;
  EXPECT_EQ(eleve::IdPrvDEleve(base, Lire(n), n, true, [&] { return suite[i++ % suite.size()]; }), 77777);
  EXPECT_EQ(Lire(n).IdPrv, 177777);
  // Every draw taken: -1, nothing stored.
  const auto identAutre = static_cast<std::int32_t>(Lire(autre).Ident);
  e = Lire(n);
  e.IdPrv = identAutre + 100000;
  Ecrire(n, e);
  TypeEleve fiche2 = Lire(autre);
  fiche2.IdPrv = -1;
  EXPECT_EQ(eleve::IdPrvDEleve(base, fiche2, autre, true, [&] { return identAutre; }), -1);
  EXPECT_EQ(Lire(autre).IdPrv, ident + 100000);
}

TEST_F(ElevesRechercheEssai, MajorityAndLeavingAgainstAnInjectedToday) {
  using platform::EncoderDate;
  struct TCas {
    double Naissance, Jour;
    bool Majeur;
  };
  const TCas cas[] = {
      {EncoderDate(2008, 3, 15), EncoderDate(2026, 3, 15), true},
      {EncoderDate(2008, 3, 15), EncoderDate(2026, 3, 14), false},
      {EncoderDate(2008, 3, 15), EncoderDate(2030, 1, 1), true},
      {EncoderDate(2008, 2, 29), EncoderDate(2026, 2, 28), false},
      {EncoderDate(2008, 2, 29), EncoderDate(2026, 3, 1), true},
      {0, EncoderDate(2026, 3, 1), false},
  };
  const std::uint32_t n = Eleve("Roux", "Eva", 0);
  for (const TCas& c : cas) {
    TypeEleve e = Lire(n);
    e.Date = c.Naissance;
    Ecrire(n, e);
    ASSERT_TRUE(TEleve::Table(base)->AllerA(n));
    EXPECT_EQ(eleve::EstMajeurCourant(base, c.Jour), c.Majeur) << c.Naissance << " " << c.Jour;
  }

  const double sortie = EncoderDate(2026, 6, 30);
  ASSERT_TRUE(TEleve::Table(base)->AllerA(n));
  EXPECT_FALSE(eleve::EstSortiDEtablissement(base, sortie));
  TypeEleve e = Lire(n);
  e.DateSortieEtablissement = sortie;
  Ecrire(n, e);
  ASSERT_TRUE(TEleve::Table(base)->AllerA(n));
  EXPECT_FALSE(eleve::EstSortiDEtablissement(base, sortie));
  EXPECT_TRUE(eleve::EstSortiDEtablissement(base, sortie + 1));
}

TEST_F(ElevesRechercheEssai, ListsAndCountsByReference) {
  const std::uint32_t interne = Reference("REGIME", 5);
  const std::uint32_t ville = Reference("VILLE", 1);
  const std::uint32_t a = Eleve("Alpha", "", 0);
  const std::uint32_t b = Eleve("Beta", "", 0);
  const std::uint32_t c = Eleve("Gamma", "", 0);
  TypeEleve ea = Lire(a);
  ea.InfosScolarite[0].Regime = ea.InfosScolarite[1].Regime = interne;
  ea.Ville = ville;
  ea.EstDelegue = 1;
  ea.EstExtrait = 1;
  Ecrire(a, ea);
  TypeEleve ec = Lire(c);
  ec.InfosScolarite[1].Regime = interne;
  ec.Ville = ville;
  Ecrire(c, ec);

  using eleve::ChampAnnee;
  std::vector<std::uint32_t> liste{99};
  EXPECT_EQ(eleve::ElevesDeAnnee(base, ChampAnnee::Regime, interne, 3, liste), 3u);
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{a, a, c}));
  EXPECT_EQ(eleve::ElevesDeAnnee(base, ChampAnnee::Regime, interne, 1, liste), 1u);
  EXPECT_EQ(eleve::NombreDeAnnee(base, ChampAnnee::Regime, interne, 2), 2u);
  EXPECT_EQ(eleve::NombreDeAnnee(base, ChampAnnee::Regime, interne, 4), 0u);
  EXPECT_EQ(eleve::NombreDeAnnee(base, ChampAnnee::Regime, services.Regime, 3), 3u);  // b twice, c once
  EXPECT_EQ(eleve::ElevesDe(base, eleve::ChampEleve::Ville, ville, liste), 2u);
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{a, c}));

  // A walk stops at the first visitor that answers true; the visitor may change the table.
  std::vector<std::uint32_t> vus;
  EXPECT_TRUE(eleve::PourChaqueDeAnnee(base, ChampAnnee::Regime, interne, 3, [&](std::uint32_t n, const TypeEleve&) {
    vus.push_back(n);
    return vus.size() == 2;
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{a, a}));
  EXPECT_FALSE(eleve::PourChaqueDe(base, eleve::ChampEleve::Ville, ville, [&](std::uint32_t n, const TypeEleve& e) {
    TypeEleve m = e;
    m.Ville = 0;
    Ecrire(n, m);
    return false;
  }));
  EXPECT_EQ(eleve::ElevesDe(base, eleve::ChampEleve::Ville, ville, liste), 0u);

  EXPECT_EQ(eleve::NombreDelegues(base), 1u);
  EXPECT_EQ(eleve::NombreExtraits(base), 1u);
  ASSERT_TRUE(TEleve::Table(base)->AllerA(a));
  EXPECT_TRUE(eleve::EstDelegueCourant(base));
  ASSERT_TRUE(TEleve::Table(base)->AllerA(b));
  EXPECT_FALSE(eleve::EstDelegueCourant(base));
}

// The owning kinds faked: the student given is named by the records behind the bits given.
struct TFauxLiensEleve : eleve::IServicesLiensEleve {
  std::uint32_t Eleve = 0;
  std::uint16_t Liens = 0;
  bool EstReference(std::uint32_t eleve, std::uint16_t lien) override { return eleve == Eleve && (Liens & lien) != 0; }
};

TEST_F(ElevesRechercheEssai, LinksOfTheCurrentStudentAndTheLastResult) {
  const std::uint32_t a = Eleve("Alpha", "", 0);
  const std::uint32_t b = Eleve("Beta", "", 0);
  TypeEleve ea = Lire(a);
  ea.EstDelegue = 1;
  Ecrire(a, ea);
  using namespace eleve;

  ASSERT_TRUE(TEleve::Table(base)->AllerA(a));
  EXPECT_EQ(LiensEleveCourant(base, 0xFFFF), LienDelegue);  // nothing installed: the mark alone
  TFauxLiensEleve faux;
  faux.Eleve = a;
  faux.Liens = 1 | LienConvocationsConseil | LienResponsables | LienCourriers;
  InstallerServicesLiensEleve(contexte, 0, &faux);
  EXPECT_EQ(LiensEleveCourant(base, 0xFFFF), LienDelegue | LienConvocationsConseil | LienResponsables | LienCourriers);
  EXPECT_EQ(DernierLiensEleve(base), LienDelegue | LienConvocationsConseil | LienResponsables | LienCourriers);
  EXPECT_EQ(LiensEleveCourant(base, 1 | LienResponsables | LienOptions), LienResponsables);
  EXPECT_TRUE(EstConvoqueCourant(base));
  EXPECT_EQ(DernierLiensEleve(base), LienConvocationsConseil);
  ASSERT_TRUE(TEleve::Table(base)->AllerA(b));
  EXPECT_FALSE(EstConvoqueCourant(base));
  EXPECT_EQ(DernierLiensEleve(base), 0);
  InstallerServicesLiensEleve(contexte, 0, nullptr);
}

}  // namespace
