/*
 * Keeps an editable copy of a teacher's administrative record and turns it into orders for the
 * base. Charger resets and fills the copy, so it comes before any entry; the two Saisir methods
 * then change the copy and signal Validation. EnvoisAnneeEnCours builds closures that write to the
 * base only when they are run. The login passes through a reversible coding because it is shown
 * again, while the password is reduced to a hash.
 */
#include "ui/sheets/teachers/models/CadreAnneeEnCours.h"

#include "core/objects/Traduction.h"
#include "core/services/Cryptage.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "platform/Casse.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_caeTitre{"FicheZOK_EditionAnneeEnCoursProfesseur_RS_Titre",
                                         "Information sur l'année en cours"};
constexpr TChaineDeRessource RS_caeDe{"FicheZOK_EditionAnneeEnCoursProfesseur_RS_De", " de "};
constexpr std::int32_t caeFormatNom = 5;
constexpr std::uint32_t caeLargeurLogin = 36;

// Drops spaces and control characters, that is every byte up to 32, at both ends. The unsigned
// cast keeps accented bytes from counting as negative and being cut too. A text of blanks gives an
// empty string, debut having reached fin.
std::string caeRogner(std::string_view t) {
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
  return std::string(t.substr(debut, fin - debut));
}
// The coded bytes are converted from ANSI for storage in the record, and caeDecoder makes the
// reverse trip, so the two must change together.
std::string caeCoder(std::string_view plain) { return platform::DepuisAnsi(TLogin::ClasseStatique().Coder(plain, "")); }
std::string caeDecoder(std::string_view forme) { return TLogin::ClasseStatique().Decoder(platform::VersAnsi(forme)); }

}  // namespace

TModeleAnneeEnCours::TModeleAnneeEnCours(TNetBase* base, std::uint32_t professeurConnecte)
    : Base(base), Connecte(professeurConnecte) {}

void TModeleAnneeEnCours::Charger(std::uint32_t professeur) {
  Copie = {};
  Copie.NumeroProfesseur = professeur;
  const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(Base, professeur);
  // A record that is found but cannot be read is replaced by an initialised one, like a missing
  // record.
  if (n == 0 || !TInfosProfesseur::LireArticle(Base, n, Copie.Infos)) TInfosProfesseur::InitialiserArticle(Base, Copie.Infos, professeur);
  // The password is looked up under the administrative record's number, not the teacher's, so
  // without a record none can be stored.
  MotDePasseStocke = n != 0 && TMotDePasseHache::EstDefini(Base, ProprietaireMotDePasse::InfosProfesseur, n);
  Validation.Desactiver();
}

std::string TModeleAnneeEnCours::LoginAffiche() const { return caeDecoder(LireTexteCourt(&Copie.Infos.LoginCrypte)); }

std::string TModeleAnneeEnCours::MotDePasseAffiche() const {
  return MotDePasseStocke || !Copie.HachageMotDePasse.empty() ? MotDePasseMasque : std::string();
}

std::string TModeleAnneeEnCours::SaisirLogin(const std::string& texte) {
  // Trimming comes before the length test: " abcd " counts as 4 characters and is refused.
  const std::string login = platform::MajusculesAnsi(caeRogner(texte));
  if (platform::NombreCaracteres(login) < LoginMinimum) return "FicAffInfosProfesseurIdentLoginTropPetit";
  // The comparison must come before the write, because LoginAffiche decodes the copy that the next
  // statement replaces.
  MarquerSi(Copie.InfosModifiees, login != LoginAffiche());
  EcrireTexteCourt(&Copie.Infos.LoginCrypte, caeLargeurLogin, caeCoder(login));
  Validation.SignalerChangement();
  return {};
}

std::string TModeleAnneeEnCours::SaisirMotDePasse(const std::string& texte) {
  const std::string mot = platform::MajusculesAnsi(caeRogner(texte));
  if (mot.empty()) return {};
  if (platform::NombreCaracteres(mot) < MotDePasseMinimum) return "FicAffInfosProfesseurIdentMotDePasseTropPetit";
  std::string hachage = platform::HacherMotDePasse(mot);
  // An empty hash in the copy means that the password is left alone, so it is not stored and no
  // flag is set.
  if (hachage.empty()) return {};
  Copie.HachageMotDePasse = std::move(hachage);
  Copie.Infos.MasquerMDPInternet = Connecte != 0 ? 1 : 0;
  // Needed although the hash is kept outside the record: EnvoisAnneeEnCours returns no order at
  // all while this flag is false.
  Copie.InfosModifiees = true;
  Validation.SignalerChangement();
  return {};
}

std::vector<std::string> TModeleAnneeEnCours::ClassesPrincipal() const {
  std::vector<std::string> noms;
  if (Copie.NumeroProfesseur == 0) return noms;
  for (const std::uint32_t c : TAccesClasses::ClassesDeProfPrincipaux(Base, Copie.NumeroProfesseur))
    noms.push_back(TAccesClasses::GetNom(Base, c));
  return noms;
}

std::string TModeleAnneeEnCours::Titre() const {
  const std::uint32_t n = Copie.NumeroProfesseur;
  std::string titre = TexteRessource(RS_caeTitre);
  if (n != 0 && n != TAccesProfesseurs::NumeroVide(Base))
    titre += TexteRessource(RS_caeDe) + TAccesProfesseurs::GetNomFormate(Base, n, caeFormatNom);
  return titre;
}

TEnvoisCadre EnvoisAnneeEnCours(TNetBase* base, const TCopieAnneeEnCours& copie) {
  TEnvoisCadre envois;
  if (!copie.InfosModifiees) return envois;
  // The copy is captured by value, so the closure does not depend on the model still existing; the
  // base pointer must stay valid until it has run.
  envois.push_back([base, copie](TResultatParCode** r) {
    TNetGenre* t = TInfosProfesseur::Table(base);
    const TPositionGardee garde(t);
    // Searched again when the order runs, so a record created since loading is modified rather
    // than created twice.
    const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, copie.NumeroProfesseur);
    if (n == 0) return CreerInfosProfesseurSurModele(base, copie.Infos, r);
    return t != nullptr && t->AllerA(n) && ModifierInfosProfesseurSurModele(base, copie.Infos, r);
  });
  // This order must stay second: for a teacher without a record, the first one creates the record
  // that this one then has to find. If there is still none, it fails with false.
  if (!copie.HachageMotDePasse.empty())
    envois.push_back([base, copie](TResultatParCode** r) {
      TNetGenre* t = TInfosProfesseur::Table(base);
      const TPositionGardee garde(t);
      const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base, copie.NumeroProfesseur);
      if (t == nullptr || n == 0 || !t->AllerA(n)) return false;
      TOrdreDBReseauModal* o = CreerOrdreGenre(GenreInfosProfesseur, "TOrdreModifierMotDePasseInternetInfosProfesseur", t, 0);
      if (o == nullptr) return false;
      o->SetChaine(0, copie.HachageMotDePasse);
      o->SetBooleen(1, copie.Infos.MasquerMDPInternet != 0);
      return ExecuterOrdreGenre(o, r);
    });
  return envois;
}

}  // namespace brevanor
