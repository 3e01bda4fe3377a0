// The application user file: older sections read and written again in the current form
// (login = code, highest idents kept, levels translated, scrambled passwords hashed), the
// current form read back with its hashes, a file that cannot be read whole left byte for byte
// as it was with the defaults in memory, and a file held by another program tried five times
// on the test clock, then left alone.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "admin/users/BasesUtilisateurs.h"
#include "admin/users/FichierUtilisateurs.h"
#include "common/FichierUtilisateursAncien.h"
#include "core/services/Cryptage.h"
#include "model/orders/Genres.h"
#include "model/people/Utilisateurs.h"
#include "netbase/ContexteApplication.h"
#include "platform/FichiersPartages.h"

namespace brevanor::test {

namespace {

std::uint32_t EntierA(const std::string& o, std::size_t p) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(o.at(p + i));
  return v;
}

// The sections of a written file: each one's version, count and end marker.
struct Section {
  std::uint32_t Version, Nombre, Marque;
};
std::vector<Section> Sections(const std::string& o) {
  std::vector<Section> s;
  std::size_t p = 0;
  for (std::size_t taille : {std::size_t{456}, std::size_t{112 + 128}, std::size_t{76}, std::size_t{16}}) {
    const std::uint32_t version = EntierA(o, p), nombre = EntierA(o, p + 4);
    p += 12 + nombre * taille;
    s.push_back({version, nombre, EntierA(o, p)});
    p += 4;
  }
  EXPECT_EQ(p, o.size());
  return s;
}

}  // namespace

class FichierUtilisateursApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-fichier-utilisateurs-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    Chemin = (Dossier / "UTILISATEURS.DAT").string();
  }
  void TearDown() override {
    fichier.reset();
    bases.reset();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  // A new program reading the file.
  TIssueChargement Ouvrir() {
    fichier.reset();
    bases = std::make_unique<TBasesUtilisateurs>(contexte);
    auto application = std::make_unique<TBaseUtilisateurDApplication>(*bases);
    base = application.get();
    EXPECT_TRUE(bases->Inscrire(std::move(application), true));
    (void)CreerLogin(*base, 1, false, EtatModification);
    TOptionsFichierUtilisateurs options;
    options.Attendre = [this](std::chrono::milliseconds pause) { Pauses.push_back(pause); };
    if (!ConvertisseurDuProgramme)
      options.ConvertirDroits = [this](std::uint32_t version, std::uint8_t*) { VersionsConverties.push_back(version); };
    fichier = std::make_unique<TFichierUtilisateurs>(*base, Chemin, options);
    return fichier->Charger();
  }
  void Ecrire(const std::string& octets) const { std::ofstream(Chemin, std::ios::binary) << octets; }
  std::string Lire() const {
    std::ifstream f(Chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  TypeUtilisateur Utilisateur(std::string_view code) const {
    TypeUtilisateur u;
    EXPECT_NE(base->UtilisateurDeCode(code, &u), 0u) << code;
    return u;
  }

  std::filesystem::path Dossier;
  std::string Chemin;
  TContexteApplication contexte;
  std::unique_ptr<TBasesUtilisateurs> bases;
  TBaseUtilisateurDApplication* base = nullptr;
  std::unique_ptr<TFichierUtilisateurs> fichier;
  std::vector<std::chrono::milliseconds> Pauses;
  std::vector<std::uint32_t> VersionsConverties;
  bool ConvertisseurDuProgramme = false;  // the program's own rights converter, not the counting one
};

namespace {

void PoserEntier(std::string& o, std::size_t p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) o.at(p + i) = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// Where the usage profiles' section of an oldest-form file starts, after n users.
std::size_t SectionGroupes(std::size_t n) { return 472 + 12 + 80 * n + 4; }

}  // namespace

// Users of version 1 take their code for login, the highest ident read is kept, the levels of
// usage profiles of version 2 are translated, a scrambled password becomes a hash, and the
// file is written again in the current form, without the password in any form.
TEST_F(FichierUtilisateursApplication, AnOldFileIsReadAndWrittenAgainInTheCurrentForm) {
  const std::string brouille = TMotDePasse::ClasseStatique().Coder("SECRET12", "");
  ASSERT_EQ(brouille.size(), 16u);
  Ecrire(FichierAncien({{1, "SPR", ""}, {2, "INV", ""}, {5, "AB", ""}, {9, "CE", brouille}, {7, "DF", ""}}, {1, 2, 4}, {}));
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  for (auto [ident, code] : {std::pair{5u, "AB"}, {9u, "CE"}, {7u, "DF"}}) {
    const TypeUtilisateur u = Utilisateur(code);
    EXPECT_EQ(u.Ident, ident);
    EXPECT_EQ(LireTexteCourt(&u.Login), code);
    EXPECT_EQ(LireTexteCourt(&u.Texte), "texte");
  }
  // The supervisor carries the program's name, whatever the file held.
  const TypeUtilisateur superviseur = Utilisateur(CodeSuperviseur);
  EXPECT_NE(LireTexteCourt(&superviseur.Nom), "Nom SPR");
  EXPECT_FALSE(LireTexteCourt(&superviseur.Nom).empty());
  TypeUtilisateur nouveau;
  EXPECT_NE(base->CreerUtilisateurDeCode("GH", &nouveau), 0u);
  EXPECT_EQ(nouveau.Ident, 10u);
  for (auto [nom, niveau] : {std::pair{"Profil 21", 0}, {"Profil 22", 1}, {"Profil 23", 3}}) {
    TypeGroupeUtilisateurs g;
    ASSERT_NE(base->GroupeDeNom(nom, &g), 0u) << nom;
    EXPECT_EQ(g.Niveau, niveau) << nom;
    EXPECT_EQ(g.Delai, DelaiInactiviteParDefaut);
  }
  EXPECT_TRUE(base->VerifierMotDePasseUtilisateur("CE", "secret12"));
  EXPECT_FALSE(base->VerifierMotDePasseUtilisateur("CE", "SECRET13"));
  EXPECT_FALSE(base->VerifierMotDePasseUtilisateur("AB", ""));
  // The rights converter sees every usage profile of an older section, none of the current one.
  EXPECT_EQ(VersionsConverties, std::vector<std::uint32_t>(3, 2));

  const std::string ecrit = Lire();
  const auto s = Sections(ecrit);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].Version, 4u);
  EXPECT_EQ(s[1].Version, 9u);
  EXPECT_EQ(s[2].Version, 7u);
  EXPECT_EQ(s[3].Version, 1u);
  EXPECT_EQ(s[0].Marque, 555u);
  EXPECT_EQ(s[1].Marque, 666u);
  EXPECT_EQ(s[2].Marque, 666u);
  EXPECT_EQ(s[3].Marque, 555u);
  EXPECT_EQ(ecrit.find(brouille), std::string::npos);
  EXPECT_EQ(ecrit.find("SECRET12"), std::string::npos);

  // Read back: the same users, the hash with them, the supervisor named by the program.
  VersionsConverties.clear();
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  EXPECT_TRUE(VersionsConverties.empty());
  EXPECT_EQ(Utilisateur("GH").Ident, 10u);
  EXPECT_TRUE(base->VerifierMotDePasseUtilisateur("CE", "secret12"));
  EXPECT_EQ(Utilisateur(CodeSuperviseur).Administration, 1);
  EXPECT_EQ(Lire(), ecrit);
}

// Users of version 7 keep their own login identifier; the password, 16 scrambled characters
// without a length byte, becomes a hash.
TEST_F(FichierUtilisateursApplication, UsersOfVersion7KeepTheirLogin) {
  const std::string brouille = TMotDePasse::ClasseStatique().Coder("SECRET12", "");
  std::string o = FichierAncien({}, {}, {});
  std::string r(112, '\0');
  r[0] = 4;
  TexteAncien(r, 4, "Durand");
  TexteAncien(r, 37, "JD");
  TexteAncien(r, 41, "jdurand");
  std::memcpy(r.data() + 72, brouille.data(), 16);
  r[88] = 1;
  TexteAncien(r, 89, "cpe");
  r[110] = 1;
  std::string section;
  EntierAncien(section, 7);
  EntierAncien(section, 1);
  EntierAncien(section, 4);
  section += r;
  o.replace(472, 12 + 4, section + o.substr(484, 4));
  Ecrire(o);
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  const TypeUtilisateur u = Utilisateur("JD");
  EXPECT_EQ(LireTexteCourt(&u.Login), "jdurand");
  EXPECT_EQ(LireTexteCourt(&u.Nom), "Durand");
  EXPECT_EQ(LireTexteCourt(&u.Texte), "cpe");
  EXPECT_EQ(u.ChangementPropre, 1);
  EXPECT_EQ(u.Administration, 1);
  EXPECT_TRUE(base->VerifierMotDePasseUtilisateur("JD", "secret12"));
  EXPECT_EQ(Lire().find(brouille), std::string::npos);
}

// Assignments come back by ident; one whose user is not in the file is dropped, and absent
// from the file written afterwards.
TEST_F(FichierUtilisateursApplication, AnAssignmentOfAMissingUserIsDropped) {
  Ecrire(FichierAncien({{5, "AB", ""}}, {2}, {{{31, 1, 21, 5}}, {{32, 1, 21, 77}}}));
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  const std::uint32_t ab = base->UtilisateurDeCode("AB"), profil = base->GroupeDeNom("Profil 21");
  EXPECT_NE(base->AffectationDe(ab, bases->ProfilServeurParDefaut()), 0u);
  const std::size_t affectations = base->ListerElements(GenreElementUtilisateur::Affectation, 0).size();
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  EXPECT_EQ(base->ListerElements(GenreElementUtilisateur::Affectation, 0).size(), affectations);
  TypeAffectationUtilisateur a;
  ASSERT_NE(base->AffectationDe(base->UtilisateurDeCode("AB"), bases->ProfilServeurParDefaut(), &a), 0u);
  EXPECT_EQ(a.Groupe, profil);
  EXPECT_EQ(a.Ident, 31u);
}

// A file that cannot be read whole is left as it was, and the base holds its defaults: cut
// inside each section, a count larger than the bytes left, a wrong end marker; an unknown
// version ends the reading without the file being written over.
TEST_F(FichierUtilisateursApplication, AFileThatCannotBeReadWholeIsLeftByteIdentical) {
  const std::string entier = FichierAncien({{5, "AB", ""}, {9, "CE", ""}}, {1}, {{{31, 1, 21, 5}}});
  std::string compte = entier;
  compte[472 + 4] = '\x7F';  // the users' count
  std::string marque = entier;
  marque[472 + 12 + 160] = 'X';
  std::string version = entier;
  version[472] = 42;
  struct Cas {
    const char* nom;
    std::string octets;
    bool utilisateursLus;
  };
  const Cas cas[] = {
      {"cut in the server profiles", entier.substr(0, 100), false},
      {"cut in the users", entier.substr(0, 472 + 12 + 90), false},
      {"cut before the usage profiles' marker", entier.substr(0, entier.size() - 36), false},
      {"cut in the assignments", entier.substr(0, entier.size() - 6), false},
      {"a count beyond the bytes left", compte, false},
      {"a wrong end marker", marque, false},
      {"an unknown users' version", version, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Ecrire(c.octets);
    EXPECT_EQ(Ouvrir(), TIssueChargement::Illisible);
    EXPECT_EQ(Lire(), c.octets);
    EXPECT_EQ(base->UtilisateurDeCode("AB") != 0, c.utilisateursLus);
    EXPECT_NE(base->UtilisateurDeCode(CodeSuperviseur), 0u);
  }
}

// A missing file is created with the defaults.
TEST_F(FichierUtilisateursApplication, AMissingFileIsCreatedWithTheDefaults) {
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  const std::string ecrit = Lire();
  const auto s = Sections(ecrit);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[1].Nombre, base->ListerElements(GenreElementUtilisateur::Utilisateur, 0).size());
  // A saved change writes the file again.
  EXPECT_NE(base->CreerUtilisateurDeCode("AB"), 0u);
  EXPECT_EQ(Sections(Lire())[1].Nombre, s[1].Nombre + 1);
}

// A file held by another program: five tries 200 ms apart on the test clock, then the
// defaults in memory and the file untouched.
TEST_F(FichierUtilisateursApplication, AHeldFileIsTriedFiveTimesThenLeftAlone) {
  const std::string octets = FichierAncien({{5, "AB", ""}}, {1}, {});
  Ecrire(octets);
  {
    platform::TFluxFichierPartage autre(Chemin, platform::TAccesFichier::LectureEcriture,
                                        platform::TPartageFichier::Exclusif, false);
    EXPECT_EQ(Ouvrir(), TIssueChargement::Verrouille);
    EXPECT_EQ(Pauses, std::vector<std::chrono::milliseconds>(4, std::chrono::milliseconds(200)));
    EXPECT_EQ(base->UtilisateurDeCode("AB"), 0u);
    EXPECT_NE(base->UtilisateurDeCode(CodeSuperviseur), 0u);
  }
  EXPECT_EQ(Lire(), octets);
}

// Read by the program, a usage profile of a section of version 1 gets every right from 1 to
// 255; one of version 2 keeps its own (none here).
TEST_F(FichierUtilisateursApplication, UsageProfilesOfVersion1GetEveryRight) {
  ConvertisseurDuProgramme = true;
  for (std::uint32_t version : {1u, 2u}) {
    SCOPED_TRACE(version);
    std::string o = FichierAncien({{5, "AB", ""}}, {2, 4}, {});
    PoserEntier(o, SectionGroupes(1), version);
    Ecrire(o);
    ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
    for (const char* nom : {"Profil 21", "Profil 22"}) {
      TypeGroupeUtilisateurs g;
      ASSERT_NE(base->GroupeDeNom(nom, &g), 0u) << nom;
      EXPECT_EQ(g.Niveau, std::string_view(nom) == "Profil 21" ? 1 : 3) << nom;
      for (int droit = 0; droit < 256; ++droit)
        EXPECT_EQ((g.Droits[droit / 8] >> (droit % 8) & 1) != 0, version == 1 && droit != 0) << nom << " " << droit;
    }
  }
}

// A user without the administration flag, put in the usage profile named as the
// administration one but stored at another level: the defaults give that profile its level
// before the assignments are checked, so that every start reads the same records and writes
// the same file.
TEST_F(FichierUtilisateursApplication, TheDefaultsNeverMakeAStoredAssignmentRefusable) {
  std::string o = FichierAncien({{5, "AB", ""}, {6, "CD", ""}}, {2, 2}, {{{31, 1, 21, 5}}, {{32, 1, 22, 6}}});
  const std::size_t nom = o.find("Profil 21") - 1;
  std::memset(o.data() + nom, 0, 33);
  const std::string administration = TBasesUtilisateurs(contexte).NomGroupeAdministration();
  TexteAncien(o, nom, administration);
  Ecrire(o);
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  const std::string premier = Lire();
  TypeGroupeUtilisateurs g;
  ASSERT_NE(base->GroupeDeNom(administration, &g), 0u);
  EXPECT_EQ(g.Niveau, NiveauAdministration);
  EXPECT_EQ(base->AffectationDe(base->UtilisateurDeCode("AB"), bases->ProfilServeurParDefaut()), 0u);
  EXPECT_NE(base->AffectationDe(base->UtilisateurDeCode("CD"), bases->ProfilServeurParDefaut()), 0u);
  for (int demarrage = 2; demarrage <= 3; ++demarrage) {
    SCOPED_TRACE(demarrage);
    ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
    EXPECT_EQ(Lire(), premier);
    EXPECT_NE(base->AffectationDe(base->UtilisateurDeCode("CD"), bases->ProfilServeurParDefaut()), 0u);
  }
}

// No ident wraps: a file holding an ident beyond the last usable one (a table's highest
// ident, a record's) is not read, says which ident, and is left as it was with the defaults in
// memory; one at the last usable ident is read, and no record is then created past it.
TEST_F(FichierUtilisateursApplication, AnIdentBeyondTheLastUsableOneIsRefused) {
  const std::string entier = FichierAncien({{1, "SPR", ""}, {2, "INV", ""}, {5, "AB", ""}}, {1}, {{{31, 1, 21, 5}}});
  const std::size_t groupes = SectionGroupes(3), affectations = groupes + 12 + 72 + 4;
  struct Cas {
    const char* nom;
    std::size_t position;
    std::uint32_t ident;
  };
  const Cas cas[] = {
      {"the users' highest ident", 472 + 8, 0xFFFFFFFE},
      {"the users' highest ident at the end", 472 + 8, 0xFFFFFFFF},
      {"a user's ident", 484 + 160, DernierIdentUtilisable + 1},
      {"the usage profiles' highest ident", groupes + 8, 0xFFFFFFFF},
      {"a usage profile's ident", groupes + 12, 0xFFFFFFFF},
      {"the assignments' highest ident", affectations + 8, 0xFFFFFFFF},
      {"an assignment's ident", affectations + 12, 0xFFFFFFFE},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string o = entier;
    PoserEntier(o, c.position, c.ident);
    Ecrire(o);
    EXPECT_EQ(Ouvrir(), TIssueChargement::Illisible);
    EXPECT_NE(fichier->Erreur().find(std::to_string(c.ident)), std::string::npos) << fichier->Erreur();
    EXPECT_EQ(Lire(), o);
    EXPECT_EQ(base->UtilisateurDeCode("AB"), 0u);
    EXPECT_NE(Utilisateur(CodeSuperviseur).Ident, 0u);
  }
  std::string limite = entier;
  PoserEntier(limite, 472 + 8, DernierIdentUtilisable);
  Ecrire(limite);
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  EXPECT_TRUE(fichier->Erreur().empty());
  EXPECT_EQ(base->CreerUtilisateurDeCode("GH"), 0u);
  const std::string ecrit = Lire();
  ASSERT_EQ(Ouvrir(), TIssueChargement::Lu);
  EXPECT_EQ(Lire(), ecrit);
  EXPECT_EQ(base->IdentMax(GenreElementUtilisateur::Utilisateur), DernierIdentUtilisable);
}

}  // namespace brevanor::test
