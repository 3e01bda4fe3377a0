// The people's records of bases written by older versions, built by hand from their offsets and
// read as the base file reads them: the guardians of a 12.x base, the teachers' information of a
// base before 13 (one-line address, city by name), and the passwords an older program kept
// scrambled in the records, moved to their hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Cryptage.h"
#include "core/services/Qo.h"
#include "model/OutilsPersonnes.h"
#include "model/administration/Villes.h"
#include "model/people/HachagesMotsDePasse.h"
#include "model/people/InfosProfesseurs.h"
#include "netbase/ControleBase.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

void paPoser32(std::vector<std::uint8_t>& o, std::size_t decalage, std::uint32_t v) {
  std::memcpy(o.data() + decalage, &v, 4);
}
void paPoserTexte(std::vector<std::uint8_t>& o, std::size_t decalage, const std::string& t) {
  o[decalage] = static_cast<std::uint8_t>(t.size());
  std::memcpy(o.data() + decalage + 1, t.data(), t.size());
}

class PersonnesAnciens : public BasePersonnesEssai {
 protected:
  // A fresh base whose header says that version, its tables declared for it, with the empty
  // civility, "Mme" and the no-discipline article.
  void OuvrirVersion(std::uint8_t majeure, std::uint8_t mineure) {
    Liberer(base);
    base = Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, nullptr);
    base->DefinirEntete(TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, 0, 0));
    base->DeclarerTablesDe(RegistreGenresTables());
    services.Base = base;
    vide = Civilite("");
    madame = Civilite("Mme");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
  }
  std::uint32_t Ident(const char* genre, std::uint32_t n) { return TNetQo::IdentDeNumeroDe(Table(*GenreParNom(genre)), n); }
  // The stored record read as the base file reads it (references that name nothing at none,
  // their failures noted), added, then completed; its number.
  std::uint32_t Lu(TNetGenre* t, const std::vector<std::uint8_t>& octets, std::vector<std::string>* invalides) {
    std::vector<std::uint8_t> memoire(t->Genre().TailleMemoire, 0);
    t->ReferencesInvalidesLues().clear();
    TErreur* e = t->DeserialiserArticle(octets.data(), memoire.data(), TNetQo::DrapeauLectureFichier);
    EXPECT_EQ(e, nullptr) << e->Message();
    Liberer(e);
    if (invalides != nullptr) *invalides = t->ReferencesInvalidesLues();
    std::uint32_t n = 0;
    e = t->Creer(memoire.data(), n);
    EXPECT_EQ(e, nullptr) << e->Message();
    Liberer(e);
    Liberer(t->Genre().ApresLecture != nullptr ? t->Genre().ApresLecture(t, n) : nullptr);
    return n;
  }
  std::vector<std::uint8_t> Fichier() {
    std::ifstream f(Chemin(), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), {});
  }
  static bool Contient(const std::vector<std::uint8_t>& octets, std::string_view motif) {
    return std::search(octets.begin(), octets.end(), motif.begin(), motif.end(), [](std::uint8_t o, char c) {
             return o == static_cast<std::uint8_t>(c);
           }) != octets.end();
  }
};

}  // namespace

// A guardian of a 12.x base (264 bytes): its names, two address lines, other telephone and SMS
// mark read; no country, situation or profession (a situation that names nothing still
// reported), no private identifier, the other lines empty. A stored civility of no record is
// reported, kept at none, and the check corrects it to the empty civility.
TEST_F(PersonnesAnciens, AGuardianOfA12BaseAndItsMissingCivility) {
  OuvrirVersion(12, 5);
  TNetGenre* t = TAccesResponsables::Table(base);
  ASSERT_EQ(t->NomLecteur(), "TNetResponsableAvant1300");
  ASSERT_EQ(t->Forme()->TailleReseau, 264u);
  const std::uint32_t ville = Reference("VILLE", 1), profession = Reference("PROFESSION", 1);
  const auto stocke = [&](const std::string& nom, std::uint32_t civilite) {
    std::vector<std::uint8_t> o(264, 0);
    paPoser32(o, 0, 70 + static_cast<std::uint32_t>(nom.size()));
    paPoserTexte(o, 4, nom);
    paPoserTexte(o, 25, "Paul Louis");
    paPoserTexte(o, 51, "1 rue des Lilas, esc. 3");
    paPoserTexte(o, 77, "Batiment B");
    paPoserTexte(o, 103, "75001");
    paPoser32(o, 112, Ident("VILLE", ville));
    paPoserTexte(o, 116, "paul@exemple.fr");
    o[167] = 1;
    paPoserTexte(o, 185, "0102030405");
    paPoserTexte(o, 206, "0607080910");
    paPoserTexte(o, 227, "0908070605");
    paPoser32(o, 248, civilite);
    paPoser32(o, 252, 999);  // a situation that names nothing
    paPoser32(o, 256, Ident("PROFESSION", profession));
    o[260] = 1;
    return o;
  };
  std::vector<std::string> invalides;
  const std::uint32_t g = Lu(t, stocke("DURAND", Ident("CIVILITE", madame)), &invalides);
  EXPECT_EQ(invalides, std::vector<std::string>{"Situation inexistante"});
  TypeResponsable a;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, g, a));
  const auto texte = [](const auto& champ) { return LireTexteCourt(&champ); };
  EXPECT_EQ(texte(a.Nom), "DURAND");
  EXPECT_EQ(texte(a.Prenoms), "Paul Louis");
  EXPECT_EQ(texte(a.Adresse1), "1 rue des Lilas, esc. 3");
  EXPECT_EQ(texte(a.Adresse2), "Batiment B");
  EXPECT_EQ(texte(a.Adresse3), "");
  EXPECT_EQ(texte(a.Adresse4), "");
  EXPECT_EQ(texte(a.AutreTelephone), "0908070605");
  EXPECT_EQ(a.Ville, ville);
  EXPECT_EQ(a.Civilite, madame);
  EXPECT_EQ(a.Pays, 0u);
  EXPECT_EQ(a.Situation, 0u);
  EXPECT_EQ(a.Profession, 0u);
  EXPECT_EQ(a.AvecSMS, 1u);
  EXPECT_EQ(a.SeulResponsable, 1u);
  EXPECT_EQ(a.IdPrv, IdPrvIndefini);

  // A length byte beyond its field's width: the text is held to the width, the next field intact.
  std::vector<std::uint8_t> tropLong = stocke("ABCDEFGHIJKLMNOPQRST", Ident("CIVILITE", madame));
  tropLong[4] = 200;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, Lu(t, tropLong, nullptr), a));
  EXPECT_EQ(texte(a.Nom), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(texte(a.Prenoms), "Paul Louis");

  const std::uint32_t sans = Lu(t, stocke("MARTIN", 0), &invalides);
  EXPECT_EQ(invalides, (std::vector<std::string>{"Civilite inexistante", "Situation inexistante"}));
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, sans, a));
  EXPECT_EQ(a.Civilite, 0u);
  const std::string dump = "Responsable : N°" + std::to_string(sans) + ";";
  const std::string erreurs = Verifier(t, false);
  EXPECT_NE(erreurs.find("NumeroCivilite incorrect pour le Responsable " + dump), std::string::npos) << erreurs;
  const std::string corrections = Verifier(t, true);
  EXPECT_NE(corrections.find("Correction NumeroCivilite pour le Responsable " + dump), std::string::npos)
      << corrections;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, sans, a));
  EXPECT_EQ(a.Civilite, vide);
  EXPECT_EQ(Verifier(t, false), "");
}

// A teacher's information of a base before 13 (240 bytes): an address of 30 characters or more
// split after its 30th, a shorter one kept on the first line; the city found or made by its
// name (none for an empty name); a login made from the teacher's name.
TEST_F(PersonnesAnciens, ATeachersInformationBefore13SplitsItsAddressAndFindsItsCityByName) {
  OuvrirVersion(12, 5);
  TNetGenre* t = TInfosProfesseur::Table(base);
  ASSERT_EQ(t->NomLecteur(), "TNetInfosProfesseurAvant1300");
  const std::uint32_t lyon = NumeroVilleOuCreer(base, "LYON", "");
  const std::uint32_t villes = TVille::Nombre(base);
  struct TCas {
    const char* Nom;
    std::string Adresse, Ville;
    std::string Ligne1, Ligne2;
  } cas[] = {
      {"DUPONT", "12 avenue du General de Gaulle, residence", "BREST", "12 avenue du General de Gaulle",
       ", residence"},
      {"MARTIN", "3 rue Haute", "LYON", "3 rue Haute", ""},
      {"LEROY", std::string(45, 'x'), "", std::string(30, 'x'), std::string(15, 'x')},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::uint32_t professeur = Professeur(c.Nom, "Jean");
    std::vector<std::uint8_t> o(240, 0);
    paPoser32(o, 0, 500 + professeur);
    paPoser32(o, 4, Ident("PROFESSEUR", professeur));
    paPoserTexte(o, 8, "BLANC");
    paPoserTexte(o, 39, c.Adresse);
    paPoserTexte(o, 100, "69001");
    paPoserTexte(o, 106, c.Ville);
    paPoserTexte(o, 137, "0102030405");
    paPoser32(o, 204, Ident("DISCIPLINE", TDiscipline::NumeroVide(base)));
    o[208] = 1;
    std::vector<std::string> invalides;
    const std::uint32_t n = Lu(t, o, &invalides);
    EXPECT_TRUE(invalides.empty());
    TypeInfosProfesseur a;
    ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, a));
    EXPECT_EQ(LireTexteCourt(&a.Adresse1), c.Ligne1);
    EXPECT_EQ(LireTexteCourt(&a.Adresse2), c.Ligne2);
    EXPECT_EQ(LireTexteCourt(&a.NomJeuneFille), "BLANC");
    EXPECT_EQ(LireTexteCourt(&a.CodePostal), "69001");
    EXPECT_EQ(a.Support, 1u);
    EXPECT_EQ(a.Pays, 0u);
    if (c.Ville.empty()) {
      EXPECT_EQ(a.Ville, 0u);
    } else {
      EXPECT_EQ(TVille::GetLibelle(base, a.Ville), c.Ville);
      EXPECT_EQ(a.Ville == lyon, c.Ville == "LYON");
    }
    EXPECT_EQ(TInfosProfesseur::GetLoginDeProfesseur(base, professeur), c.Nom);
  }
  EXPECT_EQ(TVille::Nombre(base), villes + 1);
}

// Passwords an older program kept scrambled in a guardian's record and in a teacher's
// information: once the base is read, each is a hash of the passwords' kind and still verifies;
// the records hold none, the base saved again holds neither the scrambled form nor the text,
// and the dumps show only that one is set.
TEST_F(PersonnesAnciens, LegacyPasswordsBecomeHashesWhenTheBaseIsRead) {
  const std::string ancienResponsable = TMotDePasse::ClasseStatique().Coder("Secret1", "");
  const std::string ancienProfesseur = TMotDePasse::ClasseStatique().Coder("ABC789", "");
  ASSERT_EQ(ancienResponsable.size(), 16u);
  const std::uint32_t g = Responsable("DURAND");
  TypeResponsable a;
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, g, a));
  std::memcpy(a.MotDePasseAncien, ancienResponsable.data(), 16);
  ASSERT_EQ(TAccesResponsables::Table(base)->Modifier(g, &a), nullptr);
  const std::uint32_t professeur = Professeur("DUBOIS", "Jean");
  const std::uint32_t n = TInfosProfesseur::NumeroPourProfesseur(base, professeur);
  ASSERT_NE(n, 0u);
  TypeInfosProfesseur ip;
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, ip));
  ip.MotDePasseInternet.Longueur = 16;
  std::memcpy(ip.MotDePasseInternet.Caracteres, ancienProfesseur.data(), 16);
  ASSERT_EQ(TInfosProfesseur::Table(base)->Modifier(n, &ip), nullptr);
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  ASSERT_TRUE(Contient(Fichier(), ancienResponsable));  // the older program's base

  TResultat* lu = Relire();
  ASSERT_EQ(lu, nullptr) << TexteResultat(lu);
  services.Base = base;
  EXPECT_EQ(TMotDePasseHache::Table(base)->NombreArticles(), 2u);
  EXPECT_TRUE(TAccesResponsables::VerifierMotDePasse(base, g, "Secret1"));
  EXPECT_FALSE(TAccesResponsables::VerifierMotDePasse(base, g, "secret1"));
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, "DUBOIS", "ABC789"), professeur);
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, "DUBOIS", "ABC788"), 0u);
  ASSERT_TRUE(TAccesResponsables::LireArticle(base, g, a));
  EXPECT_TRUE(std::all_of(std::begin(a.MotDePasseAncien), std::end(a.MotDePasseAncien),
                          [](std::uint32_t v) { return v == 0; }));
  ASSERT_TRUE(TInfosProfesseur::LireArticle(base, n, ip));
  EXPECT_EQ(ip.MotDePasseInternet.Longueur, 0u);
  EXPECT_EQ(TAccesResponsables::DecrireArticle(base, g, (1u << 0) | (1u << 18)),
            "Responsable : N°" + std::to_string(g) + "; MotDePasse = '***';");
  EXPECT_EQ(TInfosProfesseur::GetMotDePasseAffiche(base, n), "*****");
  // A change journaled into the base file carries only the new password's hash.
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->Controle()->SetEcritureImmediate(true);
  const std::size_t avantJournal = Fichier().size();
  ASSERT_TRUE(TAccesResponsables::Table(base)->AllerA(g));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierMotDePasseResponsable(base, "Nouveau9", &r)) << TexteResultat(r);
  ASSERT_TRUE(ModifierMotDePasseInternetInfosProfesseur(base, professeur, "Prof2024x", true, &r)) << TexteResultat(r);
  EXPECT_GT(Fichier().size(), avantJournal);
  for (const char* nouveau : {"Nouveau9", "Prof2024x"}) {
    EXPECT_FALSE(Contient(Fichier(), nouveau));
    EXPECT_FALSE(Contient(Fichier(), TMotDePasse::ClasseStatique().Coder(nouveau, "")));
  }
  EXPECT_TRUE(TAccesResponsables::VerifierMotDePasse(base, g, "Nouveau9"));
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, "DUBOIS", "Prof2024x"), professeur);

  Rouvrir();
  services.Base = base;
  const std::vector<std::uint8_t> fichier = Fichier();
  for (const std::string& secret : {ancienResponsable, ancienProfesseur, std::string("Secret1"), std::string("ABC789"),
                                    std::string("Nouveau9"), std::string("Prof2024x")})
    EXPECT_FALSE(Contient(fichier, secret));
  EXPECT_TRUE(TAccesResponsables::VerifierMotDePasse(base, g, "Nouveau9"));
  EXPECT_EQ(TInfosProfesseur::VerifierLogin(base, "dubois", "Prof2024x"), professeur);
}
