#include "admin/users/BasesUtilisateurs.h"

#include "admin/users/MotDePasseSaisi.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/HachagesMotsDePasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Debogueur.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

std::string buTraduit(std::string_view cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

const TGenreTable& buGenre(GenreElementUtilisateur g) {
  switch (g) {
    case GenreElementUtilisateur::Groupe: return GenreGroupeUtilisateurs;
    case GenreElementUtilisateur::Affectation: return GenreAffectationUtilisateur;
    default: return GenreUtilisateur;
  }
}
std::size_t buRang(GenreElementUtilisateur g) { return static_cast<std::size_t>(g) - 1; }
bool buGenreDeTable(GenreElementUtilisateur g) {
  return g == GenreElementUtilisateur::Utilisateur || g == GenreElementUtilisateur::Groupe ||
         g == GenreElementUtilisateur::Affectation;
}

}  // namespace

std::uint32_t TypeElementBaseUtilisateur::Ident() const {
  switch (Genre) {
    case GenreElementUtilisateur::ProfilServeur: return Profil.Ident;
    case GenreElementUtilisateur::Utilisateur: return Utilisateur.Ident;
    case GenreElementUtilisateur::Groupe: return Groupe.Ident;
    case GenreElementUtilisateur::Affectation: return Affectation.Ident;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Logins

TypeInfosLoginUtilisateur InfosLoginParDefaut(std::int32_t genre, const TBaseUtilisateur* base) {
  TypeInfosLoginUtilisateur infos;
  infos.Slot = base != nullptr ? base->Index() : SlotApplication;
  if (genre == 0) infos.Code.clear();
  if (genre == 2) infos.Drapeau = 0;
  return infos;
}

TLoginUtilisateur::TLoginUtilisateur(const TBaseUtilisateur* base, const TypeInfosLoginUtilisateur& infos)
    : Infos(infos),
      Slot(infos.Slot),
      Protegee(base != nullptr && base->EstProtegee()),
      Bases(base != nullptr ? &base->Conteneur() : nullptr) {}

bool TLoginUtilisateur::EstSurBaseActivable() const {
  const TBaseUtilisateur* base = Bases != nullptr && Slot >= 0 && Slot <= SlotApplication ? Bases->BaseUtilisateurParIndex(Slot) : nullptr;
  return base != nullptr && base->EstActivable();
}

bool TLoginUtilisateur::Connecter(std::string_view) {
  Infos.Etat = EtatNonConnecte;
  Infos.IdentEnseignant = 0;
  Infos.Enseignant = 0;
  return true;
}

bool TLoginUtilisateur::EstAdministrateurApplication() const {
  return EstSuperviseur() && (Infos.Slot == SlotApplication || !Protegee);
}

bool TLoginUtilisateur::EstAdministrateurBase() const {
  return EstSuperviseur() && (Infos.Slot < SlotApplication || (Slot >= 0 && Slot < SlotApplication && Protegee));
}

void TLoginUtilisateur::Reinitialiser(std::int32_t slot) {
  Infos.Slot = slot;
  Infos.Etat = EtatNonConnecte;
  Infos.IdentEnseignant = 0;
  Infos.Enseignant = 0;
}

TLoginUtilisateur& CreerLogin(TBaseUtilisateur& base, std::int32_t genre, bool activer, std::uint8_t etat) {
  TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(genre, &base);
  infos.Etat = etat;
  auto login = std::make_unique<TLoginUtilisateur>(&base, infos);
  TLoginUtilisateur& l = *login;
  (void)base.AttacherLogin(std::move(login), activer);  // attached whatever the activation gives
  return l;
}

// ---------------------------------------------------------------------------
// TBaseUtilisateur

TBaseUtilisateur::TBaseUtilisateur(TBasesUtilisateurs& conteneur, std::int32_t index) : Bases(conteneur), Slot(index) {}

TBaseUtilisateur::~TBaseUtilisateur() = default;

bool TBaseUtilisateur::EstActive() const { return Bases.EstActive(Slot); }

bool TBaseUtilisateur::AttacherLogin(std::unique_ptr<TLoginUtilisateur> login, bool activer) {
  if (login) {
    login->Slot = Slot;
    login->Bases = &Bases;
  }
  LoginAttache = std::move(login);
  bool resultat = true;
  if (activer) {
    ActualiserActivation(true);
    resultat = EstActive();
  }
  if (LoginAttache) LoginAttache->ApresAttache();
  return resultat;
}

void TBaseUtilisateur::ActualiserActivation(bool protegee) {
  if (protegee) {
    (void)Bases.ActiverSiPossible(Slot);
    return;
  }
  Bases.Activer(Slot, false);
  (void)Bases.ActiverSiPossible(Bases.SlotActif());
}

bool TBaseUtilisateur::SuperviseurAMotDePasse() const {
  const std::uint32_t n = UtilisateurDeCode(CodeSuperviseur);
  return n != 0 && UtilisateurAMotDePasse(n);
}

bool TBaseUtilisateur::UtilisateurAMotDePasse(std::uint32_t numero) const { return !Hachage(numero).empty(); }

std::uint32_t TBaseUtilisateur::ChercherCle(GenreElementUtilisateur genre, std::int32_t index, const void* article) const {
  return ChercherCleDans(Table(genre), index, article);
}

bool TBaseUtilisateur::Lire(GenreElementUtilisateur genre, std::uint32_t numero, void* article) const {
  void* t = Table(genre);
  return t != nullptr && numero != 0 && TypeQo::LireArticle(t, numero, article);
}

std::uint32_t TBaseUtilisateur::UtilisateurDeCode(std::string_view code, TypeUtilisateur* article) const {
  TypeUtilisateur cle;
  EcrireTexteCourt(&cle.Code, 3, code);
  const std::uint32_t n = ChercherCle(GenreElementUtilisateur::Utilisateur, 3, &cle);
  if (article != nullptr && !Lire(GenreElementUtilisateur::Utilisateur, n, article)) *article = TypeUtilisateur{};
  return n;
}

std::uint32_t TBaseUtilisateur::UtilisateurDIdent(std::uint32_t ident, TypeUtilisateur* article) const {
  TypeUtilisateur cle;
  cle.Ident = ident;
  const std::uint32_t n = ident != 0 ? ChercherCle(GenreElementUtilisateur::Utilisateur, 1, &cle) : 0;
  if (article != nullptr && !Lire(GenreElementUtilisateur::Utilisateur, n, article)) *article = TypeUtilisateur{};
  return n;
}

std::uint32_t TBaseUtilisateur::GroupeDeNom(std::string_view nom, TypeGroupeUtilisateurs* article) const {
  TypeGroupeUtilisateurs cle;
  EcrireTexteCourt(&cle.Nom, 32, nom);
  const std::uint32_t n = ChercherCle(GenreElementUtilisateur::Groupe, 3, &cle);
  if (article != nullptr && !Lire(GenreElementUtilisateur::Groupe, n, article)) *article = TypeGroupeUtilisateurs{};
  return n;
}

std::uint32_t TBaseUtilisateur::GroupeDIdent(std::uint32_t ident, TypeGroupeUtilisateurs* article) const {
  TypeGroupeUtilisateurs cle;
  cle.Ident = ident;
  const std::uint32_t n = ident != 0 ? ChercherCle(GenreElementUtilisateur::Groupe, 1, &cle) : 0;
  if (article != nullptr && !Lire(GenreElementUtilisateur::Groupe, n, article)) *article = TypeGroupeUtilisateurs{};
  return n;
}

std::uint32_t TBaseUtilisateur::AffectationDe(std::uint32_t utilisateur, std::uint32_t profil,
                                              TypeAffectationUtilisateur* article) const {
  TypeAffectationUtilisateur cle;
  cle.ProfilServeur = profil;
  cle.Utilisateur = utilisateur;
  const std::uint32_t n = utilisateur != 0 ? ChercherCle(GenreElementUtilisateur::Affectation, 3, &cle) : 0;
  if (article != nullptr && !Lire(GenreElementUtilisateur::Affectation, n, article))
    *article = TypeAffectationUtilisateur{};
  return n;
}

std::uint8_t TBaseUtilisateur::NiveauUtilisateur(std::string_view code, std::uint32_t profil) const {
  TypeGroupeUtilisateurs g;
  if (code == CodeSuperviseur)
    return GroupeDeNom(Bases.NomGroupeAdministration(), &g) != 0 ? g.Niveau : NiveauConsultation;
  const std::uint32_t u = UtilisateurDeCode(code);
  TypeAffectationUtilisateur a;
  if (u == 0 || AffectationDe(u, profil, &a) == 0 || !Lire(GenreElementUtilisateur::Groupe, a.Groupe, &g))
    return NiveauConsultation;
  return g.Niveau;
}

bool TBaseUtilisateur::AffectationPermise(std::uint32_t utilisateur, std::uint32_t groupe, std::uint32_t profil) const {
  TypeUtilisateur u;
  TypeGroupeUtilisateurs g;
  if (!Lire(GenreElementUtilisateur::Utilisateur, utilisateur, &u) || !Lire(GenreElementUtilisateur::Groupe, groupe, &g) ||
      Bases.ProfilServeurDIdent(profil) == nullptr)
    return false;
  return g.Niveau != NiveauAdministration || u.Administration != 0;
}

bool TBaseUtilisateur::EstAdministrateur(const TypeUtilisateur& utilisateur, std::uint32_t numero) const {
  const std::string code = LireTexteCourt(&utilisateur.Code);
  if (code == CodeSuperviseur || code == CodeInvite) return true;
  for (const TypeProfilServeur& p : Bases.ProfilsServeur()) {
    TypeAffectationUtilisateur a;
    TypeGroupeUtilisateurs g;
    if (AffectationDe(numero, p.Ident, &a) != 0 && Lire(GenreElementUtilisateur::Groupe, a.Groupe, &g) &&
        g.Niveau == NiveauAdministration)
      return true;
  }
  return false;
}

bool TBaseUtilisateur::VerifierMotDePasseUtilisateur(std::string_view code, std::string_view tape) const {
  const TMotDePasseSaisi motDePasse(tape);
  const std::uint32_t n = UtilisateurDeCode(code);
  const std::string hachage = n != 0 ? Hachage(n) : std::string();
  if (hachage.empty()) return platform::VerificationFactice(motDePasse.Texte());
  return platform::VerifierMotDePasse(hachage, motDePasse.Texte());
}

bool TBaseUtilisateur::MotDePasseModifiable(std::string_view code) const {
  if (EcrituresPermises()) return true;
  TypeUtilisateur u;
  const TLoginUtilisateur* login = Login();
  return login != nullptr && login->EstConnecte() && login->Etat() != EtatConsultation && login->Code() == code &&
         UtilisateurDeCode(code, &u) != 0 && u.ChangementPropre != 0;
}

bool TBaseUtilisateur::ModifierMotDePasse(std::string_view code, std::string_view tape, bool force) {
  TypeUtilisateur u;
  const std::uint32_t n = UtilisateurDeCode(code, &u);
  if (n == 0 || (u.ChangementPropre == 0 && !force) || !MotDePasseModifiable(code)) return false;
  const TMotDePasseSaisi motDePasse(tape);
  std::string hachage = motDePasse.Texte().empty() ? std::string() : platform::HacherMotDePasse(motDePasse.Texte());
  if (!motDePasse.Texte().empty() && hachage.empty()) return false;
  return EcrireHachage(n, hachage);
}

std::uint32_t TBaseUtilisateur::CreerUtilisateurDeCode(std::string_view code, TypeUtilisateur* article) {
  TypeUtilisateur u = UtilisateurParDefaut();
  const std::string c = platform::PremiersCaracteres(code, 3);
  EcrireTexteCourt(&u.Code, 3, c);
  EcrireTexteCourt(&u.Login, 30, c);
  u.ChangementPropre = c == CodeSuperviseur ? 1 : 0;
  const std::uint32_t n = CreerUtilisateur(u);
  if (article != nullptr) *article = u;
  return n;
}

std::uint32_t TBaseUtilisateur::CreerGroupeDeNom(std::string_view nom, TypeGroupeUtilisateurs* article) {
  TypeGroupeUtilisateurs g = GroupeParDefaut();
  EcrireTexteCourt(&g.Nom, 32, nom);
  const std::uint32_t n = CreerGroupe(g);
  if (article != nullptr) *article = g;
  return n;
}

bool TBaseUtilisateur::AssurerAffectation(std::uint32_t utilisateur, std::uint32_t groupe, std::uint32_t profil) {
  TypeAffectationUtilisateur a;
  if (AffectationDe(utilisateur, profil, &a) != 0) {
    if (a.Groupe == groupe) return true;
    a.Groupe = groupe;
    return ModifierAffectation(a) != 0;
  }
  a = TypeAffectationUtilisateur{};
  a.ProfilServeur = profil;
  a.Groupe = groupe;
  a.Utilisateur = utilisateur;
  return CreerAffectation(a) != 0;
}

void TBaseUtilisateur::Notifier(GenreModifUtilisateur modif, GenreElementUtilisateur genre, std::uint32_t numero) const {
  if (Slot == 0 || Slot == SlotApplication) Bases.NotifierChangement(genre, modif, numero, Slot);
}

bool TBaseUtilisateur::EstUtilisateurPredefini(const TypeUtilisateur& utilisateur) const {
  const std::string code = LireTexteCourt(&utilisateur.Code);
  return code == CodeSuperviseur || code == CodeInvite || code == "CE" || code == "SU" || code == "CO";
}

bool TBaseUtilisateur::EstGroupePredefini(const TypeGroupeUtilisateurs& groupe) const {
  if (groupe.Niveau == NiveauAdministration) return true;
  const std::string nom = LireTexteCourt(&groupe.Nom);
  for (GroupePredefini p : {GroupePredefini::CPE, GroupePredefini::Surveillants, GroupePredefini::Conseiller,
                            GroupePredefini::Encadrement, GroupePredefini::Consultation1, GroupePredefini::Consultation2})
    if (nom == NomGroupePredefini(p)) return true;
  return false;
}

bool TBaseUtilisateur::GenreAdministrable(GenreElementUtilisateur genre) const {
  return genre != GenreElementUtilisateur::ProfilServeur && EstAdministrable();
}

bool TBaseUtilisateur::EstElementAdministrable(const TypeElementBaseUtilisateur& element) const {
  if (element.Genre != GenreElementUtilisateur::Utilisateur) return true;
  const std::string code = LireTexteCourt(&element.Utilisateur.Code);
  return code != CodeInvite && code != "ENT";
}

bool TBaseUtilisateur::PeutModifier(const TypeElementBaseUtilisateur& element) const {
  if (!EcrituresPermises() || !GenreAdministrable(element.Genre) || !EstElementAdministrable(element)) return false;
  if (element.Genre == GenreElementUtilisateur::Groupe) {
    if (element.Groupe.Niveau == NiveauAdministration) return false;
    const std::string nom = LireTexteCourt(&element.Groupe.Nom);
    if (nom == NomGroupePredefini(GroupePredefini::Consultation1) || nom == NomGroupePredefini(GroupePredefini::Consultation2))
      return false;
  }
  return !(element.Genre == GenreElementUtilisateur::Utilisateur &&
           LireTexteCourt(&element.Utilisateur.Code) == CodeSuperviseur);
}

bool TBaseUtilisateur::PeutSupprimer(const TypeElementBaseUtilisateur& element) const {
  if (!EcrituresPermises() || !GenreAdministrable(element.Genre) || !EstElementAdministrable(element)) return false;
  switch (element.Genre) {
    case GenreElementUtilisateur::Utilisateur: {
      const std::string code = LireTexteCourt(&element.Utilisateur.Code);
      return !EstUtilisateurPredefini(element.Utilisateur) || code == "CE" || code == "SU" || code == "CO";
    }
    case GenreElementUtilisateur::Groupe: return !EstGroupePredefini(element.Groupe);
    case GenreElementUtilisateur::Affectation: {
      TypeUtilisateur u;
      return !Lire(GenreElementUtilisateur::Utilisateur, element.Affectation.Utilisateur, &u) ||
             !EstUtilisateurPredefini(u);
    }
    case GenreElementUtilisateur::ProfilServeur: return element.Profil.Nom != NomProfilServeurParDefaut;
  }
  return false;
}

IAdmininistrationBaseUtilisateur* TBaseUtilisateur::InterfaceBase(std::int32_t index) const {
  return index >= 0 && index <= SlotApplication ? Bases.BaseUtilisateurParIndex(index) : nullptr;
}

std::vector<std::uint32_t> TBaseUtilisateur::ListerElements(GenreElementUtilisateur genre, std::int32_t index) const {
  std::vector<std::uint32_t> numeros;
  if (genre == GenreElementUtilisateur::ProfilServeur) {
    for (std::uint32_t i = 1; i <= Bases.ProfilsServeur().size(); ++i) numeros.push_back(i);
    return numeros;
  }
  void* t = Table(genre);
  if (t == nullptr) return numeros;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t); ++p) numeros.push_back(TypeQo::ArticleALaPosition(t, p, index));
  return numeros;
}

std::vector<std::uint32_t> TBaseUtilisateur::ListerUtilisateursDuGroupe(std::uint32_t groupe, std::uint32_t profil) const {
  std::vector<std::uint32_t> numeros;
  for (std::uint32_t n : ListerElements(GenreElementUtilisateur::Affectation, 0)) {
    TypeAffectationUtilisateur a;
    if (Lire(GenreElementUtilisateur::Affectation, n, &a) && a.Groupe == groupe && a.ProfilServeur == profil)
      numeros.push_back(a.Utilisateur);
  }
  return numeros;
}

TypeElementBaseUtilisateur TBaseUtilisateur::LireElement(GenreElementUtilisateur genre, std::uint32_t numero) const {
  TypeElementBaseUtilisateur e = ElementParDefaut(genre);
  bool lu = false;
  switch (genre) {
    case GenreElementUtilisateur::ProfilServeur:
      lu = numero >= 1 && numero <= Bases.ProfilsServeur().size();
      if (lu) e.Profil = Bases.ProfilsServeur()[numero - 1];
      break;
    case GenreElementUtilisateur::Utilisateur: lu = Lire(genre, numero, &e.Utilisateur); break;
    case GenreElementUtilisateur::Groupe: lu = Lire(genre, numero, &e.Groupe); break;
    case GenreElementUtilisateur::Affectation: lu = Lire(genre, numero, &e.Affectation); break;
  }
  e.Numero = lu ? numero : 0;
  return e;
}

bool TBaseUtilisateur::LireElementSuivant(GenreElementUtilisateur genre, TypeElementBaseUtilisateur& element,
                                          std::int32_t& position, const std::vector<std::uint32_t>& liste) const {
  for (std::int32_t p = position + 1; p >= 0 && static_cast<std::size_t>(p) < liste.size(); ++p) {
    element = LireElement(genre, liste[static_cast<std::size_t>(p)]);
    if (element.Numero != 0) {
      position = p;
      return true;
    }
  }
  position = -1;
  return false;
}

bool TBaseUtilisateur::ModifierElement(TypeElementBaseUtilisateur& element) {
  if (!EcrituresPermises()) return false;
  switch (element.Genre) {
    case GenreElementUtilisateur::Utilisateur: return ModifierUtilisateur(element.Utilisateur) != 0;
    case GenreElementUtilisateur::Groupe: return ModifierGroupe(element.Groupe) != 0;
    case GenreElementUtilisateur::Affectation: return ModifierAffectation(element.Affectation) != 0;
    case GenreElementUtilisateur::ProfilServeur: return false;  // a server profile keeps its name
  }
  return false;
}

bool TBaseUtilisateur::CreerElement(TypeElementBaseUtilisateur& element) {
  element.Numero = 0;
  if (!EcrituresPermises()) return false;
  switch (element.Genre) {
    case GenreElementUtilisateur::Utilisateur: element.Numero = CreerUtilisateur(element.Utilisateur); break;
    case GenreElementUtilisateur::Groupe: element.Numero = CreerGroupe(element.Groupe); break;
    case GenreElementUtilisateur::Affectation: element.Numero = CreerAffectation(element.Affectation); break;
    case GenreElementUtilisateur::ProfilServeur: {
      const std::uint32_t ident = Bases.CreerProfilServeur(element.Profil.Nom);
      element.Profil.Ident = ident;
      element.Numero = ident != 0 ? static_cast<std::uint32_t>(Bases.ProfilsServeur().size()) : 0;
      break;
    }
  }
  return element.Numero != 0;
}

bool TBaseUtilisateur::CreerAffectationEntre(TypeElementBaseUtilisateur& affectation,
                                             const TypeElementBaseUtilisateur& profil,
                                             const TypeElementBaseUtilisateur& utilisateur,
                                             const TypeElementBaseUtilisateur& groupe) {
  if (affectation.Genre != GenreElementUtilisateur::Affectation) return false;
  affectation.Affectation.ProfilServeur = profil.Profil.Ident;
  affectation.Affectation.Utilisateur = utilisateur.Numero;
  affectation.Affectation.Groupe = groupe.Numero;
  return CreerElement(affectation);
}

bool TBaseUtilisateur::SupprimerElement(TypeElementBaseUtilisateur& element) {
  if (!EcrituresPermises()) return false;
  bool fait = false;
  switch (element.Genre) {
    case GenreElementUtilisateur::Utilisateur: fait = SupprimerUtilisateur(element.Utilisateur.Ident); break;
    case GenreElementUtilisateur::Groupe: fait = SupprimerGroupe(element.Groupe.Ident); break;
    case GenreElementUtilisateur::Affectation: fait = SupprimerAffectation(element.Affectation.Ident); break;
    case GenreElementUtilisateur::ProfilServeur: fait = Bases.SupprimerProfilServeur(element.Profil.Ident); break;
  }
  if (fait) element.Numero = 0;
  return fait;
}

bool TBaseUtilisateur::ChercherElement(GenreElementUtilisateur genre, std::string_view texte,
                                       TypeElementBaseUtilisateur& element) const {
  element = ElementParDefaut(genre);
  switch (genre) {
    case GenreElementUtilisateur::ProfilServeur:
      if (const TypeProfilServeur* p = Bases.ProfilServeurDeNom(texte)) {
        element.Profil = *p;
        element.Numero = 1 + static_cast<std::uint32_t>(p - Bases.ProfilsServeur().data());
      }
      break;
    case GenreElementUtilisateur::Utilisateur: element.Numero = UtilisateurDeCode(texte, &element.Utilisateur); break;
    case GenreElementUtilisateur::Groupe: element.Numero = GroupeDeNom(texte, &element.Groupe); break;
    case GenreElementUtilisateur::Affectation: return false;
  }
  return element.Numero != 0;
}

bool TBaseUtilisateur::GroupeUtiliseSurProfil(std::uint32_t profil, std::uint32_t groupe) const {
  return !ListerUtilisateursDuGroupe(groupe, profil).empty();
}

bool TBaseUtilisateur::TrouverAffectation(std::uint32_t profil, std::uint32_t groupe,
                                          TypeElementBaseUtilisateur& element, std::uint32_t utilisateur) const {
  element = ElementParDefaut(GenreElementUtilisateur::Affectation);
  TypeAffectationUtilisateur a;
  const std::uint32_t n = AffectationDe(utilisateur, profil, &a);
  if (n != 0 && a.Groupe == groupe) {
    element.Numero = n;
    element.Affectation = a;
    return true;
  }
  element.Affectation.ProfilServeur = profil;
  element.Affectation.Groupe = groupe;
  element.Affectation.Utilisateur = utilisateur;
  return false;
}

TypeElementBaseUtilisateur TBaseUtilisateur::ElementParDefaut(GenreElementUtilisateur genre) const {
  TypeElementBaseUtilisateur e;
  e.Genre = genre;
  e.Utilisateur = UtilisateurParDefaut();
  e.Groupe = GroupeParDefaut();
  return e;
}

bool TBaseUtilisateur::EstElementProtege(const TypeElementBaseUtilisateur& element) const {
  if (element.Genre == GenreElementUtilisateur::Utilisateur)
    return LireTexteCourt(&element.Utilisateur.Code) == CodeSuperviseur;
  return element.Genre == GenreElementUtilisateur::Groupe && element.Groupe.Niveau == NiveauAdministration;
}

bool TBaseUtilisateur::AMotDePasse(const TypeElementBaseUtilisateur& utilisateur) const {
  return utilisateur.Genre == GenreElementUtilisateur::Utilisateur && utilisateur.Numero != 0 &&
         UtilisateurAMotDePasse(utilisateur.Numero);
}

bool TBaseUtilisateur::DefinirMotDePasse(const TypeElementBaseUtilisateur& utilisateur, std::string_view tape) {
  return utilisateur.Genre == GenreElementUtilisateur::Utilisateur && utilisateur.Numero != 0 &&
         ModifierMotDePasse(LireTexteCourt(&utilisateur.Utilisateur.Code), tape, true);
}

bool TBaseUtilisateur::VerifierMotDePasse(const TypeElementBaseUtilisateur& utilisateur, std::string_view tape) const {
  return utilisateur.Genre == GenreElementUtilisateur::Utilisateur &&
         VerifierMotDePasseUtilisateur(LireTexteCourt(&utilisateur.Utilisateur.Code), tape);
}

// ---------------------------------------------------------------------------
// The application's user base

TBaseUtilisateurDApplication::TBaseUtilisateurDApplication(TBasesUtilisateurs& conteneur)
    : TBaseUtilisateur(conteneur, SlotApplication) {
  for (GenreElementUtilisateur g :
       {GenreElementUtilisateur::Utilisateur, GenreElementUtilisateur::Groupe, GenreElementUtilisateur::Affectation})
    CreerTableDuGenre(buGenre(g), Tables[buRang(g)], true);
}

TBaseUtilisateurDApplication::~TBaseUtilisateurDApplication() {
  for (void*& t : Tables)
    if (t != nullptr) TypeQo::DetruireTable(t);
  for (auto& [numero, hachage] : Hachages) sodium_memzero(hachage.data(), hachage.size());
}

bool TBaseUtilisateurDApplication::EcrituresPermises() const { return Bases.EstAdministrateurDe(SlotApplication); }

void* TBaseUtilisateurDApplication::Table(GenreElementUtilisateur genre) const {
  return buGenreDeTable(genre) ? Tables[buRang(genre)] : nullptr;
}

std::uint32_t TBaseUtilisateurDApplication::IdentMax(GenreElementUtilisateur genre) const {
  return buGenreDeTable(genre) ? Idents[buRang(genre)] : 0;
}

void TBaseUtilisateurDApplication::DefinirIdentMax(GenreElementUtilisateur genre, std::uint32_t ident) {
  if (buGenreDeTable(genre)) Idents[buRang(genre)] = ident;
}

void TBaseUtilisateurDApplication::InitialiserParDefaut() {
  for (GenreElementUtilisateur g : {GenreElementUtilisateur::ProfilServeur, GenreElementUtilisateur::Utilisateur,
                                    GenreElementUtilisateur::Groupe, GenreElementUtilisateur::Affectation})
    CreerParDefaut(g);
}

void TBaseUtilisateurDApplication::CreerParDefaut(GenreElementUtilisateur genre) {
  switch (genre) {
    case GenreElementUtilisateur::ProfilServeur:
      if (Bases.ProfilServeurParDefaut() == 0) (void)Bases.CreerProfilServeur(NomProfilServeurParDefaut);
      break;
    case GenreElementUtilisateur::Utilisateur: {
      TypeUtilisateur u;
      std::uint32_t n = UtilisateurDeCode(CodeSuperviseur, &u);
      const bool cree = n == 0;
      if (cree) n = CreerUtilisateurDeCode(CodeSuperviseur, &u);
      if (n != 0 && (cree || u.Administration == 0)) {
        EcrireTexteCourt(&u.Nom, 32, buTraduit("UtilisateurSupConstSuperviseur"));
        u.Administration = 1;
        (void)ModifierUtilisateur(u);  // the supervisor exists either way
      }
      if (UtilisateurDeCode(CodeInvite) == 0 && CreerUtilisateurDeCode(CodeInvite, &u) != 0) {
        EcrireTexteCourt(&u.Nom, 32, buTraduit("UtilisateurIn"));
        (void)ModifierUtilisateur(u);  // the guest exists either way
      }
      break;
    }
    case GenreElementUtilisateur::Groupe: {
      TypeGroupeUtilisateurs g;
      std::uint32_t n = GroupeDeNom(Bases.NomGroupeAdministration(), &g);
      if (n == 0) n = CreerGroupeDeNom(Bases.NomGroupeAdministration(), &g);
      if (n != 0 && g.Niveau != NiveauAdministration) {
        g.Niveau = NiveauAdministration;
        (void)ModifierGroupe(g);
      }
      for (GroupePredefini p : {GroupePredefini::Consultation1, GroupePredefini::Consultation2}) {
        const std::string nom = NomGroupePredefini(p);
        if (GroupeDeNom(nom) != 0 || CreerGroupeDeNom(nom, &g) == 0) continue;
        g.Niveau = NiveauConsultation;
        DefinirTousLesDroits(g, false);
        (void)ModifierGroupe(g);
      }
      break;
    }
    case GenreElementUtilisateur::Affectation: {
      const std::uint32_t profil = Bases.ProfilServeurParDefaut();
      const std::uint32_t administration = GroupeDeNom(Bases.NomGroupeAdministration());
      if (profil == 0) break;
      // Each user whose code names a default usage profile that exists is put in it.
      for (std::uint32_t n : ListerElements(GenreElementUtilisateur::Utilisateur, 0)) {
        TypeUtilisateur u;
        if (!Lire(GenreElementUtilisateur::Utilisateur, n, &u)) continue;
        const std::string code = LireTexteCourt(&u.Code);
        std::uint32_t groupe = 0;
        if (code == CodeSuperviseur || code == CodeInvite || code == "ENT") groupe = administration;
        else if (code == "CE") groupe = GroupeDeNom(NomGroupePredefini(GroupePredefini::CPE));
        else if (code == "SU") groupe = GroupeDeNom(NomGroupePredefini(GroupePredefini::Surveillants));
        else if (code == "CO") groupe = GroupeDeNom(NomGroupePredefini(GroupePredefini::Conseiller));
        if (groupe != 0) (void)AssurerAffectation(n, groupe, profil);
      }
      break;
    }
  }
}

bool TBaseUtilisateurDApplication::SupprimerAffectationsDe(std::int32_t critere, std::uint32_t numero) {
  bool supprime = false;
  for (std::uint32_t n : ListerElements(GenreElementUtilisateur::Affectation, 0)) {
    TypeAffectationUtilisateur a;
    if (!Lire(GenreElementUtilisateur::Affectation, n, &a)) continue;
    const std::uint32_t valeur = critere == 0 ? a.Utilisateur : critere == 1 ? a.Groupe : a.ProfilServeur;
    if (valeur == numero &&
        Appliquer(GenreElementUtilisateur::Affectation, GenreModifUtilisateur::Suppression, n, false, true, &a) != 0)
      supprime = true;
  }
  return supprime;
}

std::uint32_t TBaseUtilisateurDApplication::Appliquer(GenreElementUtilisateur genre, GenreModifUtilisateur modif,
                                                      std::uint32_t numero, bool identAutomatique, bool notifier,
                                                      void* article) {
  void* t = Table(genre);
  if (t == nullptr || article == nullptr) return 0;
  auto* entete = static_cast<std::uint32_t*>(article);  // the position, then the ident
  std::uint32_t resultat = 0;
  switch (modif) {
    case GenreModifUtilisateur::Creation: {
      if (genre == GenreElementUtilisateur::Affectation) {
        const auto* a = static_cast<const TypeAffectationUtilisateur*>(article);
        if (!AffectationPermise(a->Utilisateur, a->Groupe, a->ProfilServeur)) return 0;
      }
      std::uint32_t& max = Idents[buRang(genre)];
      if (identAutomatique) {
        if (max >= DernierIdentUtilisable) return 0;
        entete[1] = max + 1;
      } else if (entete[1] > DernierIdentUtilisable) {
        return 0;
      }
      max = std::max(max, entete[1]);
      resultat = TypeQo::AjouterDepuisTampon(t, article);
      break;
    }
    case GenreModifUtilisateur::Modification: {
      if (genre == GenreElementUtilisateur::Utilisateur) {
        auto* u = static_cast<TypeUtilisateur*>(article);
        if (u->Administration == 0 && EstAdministrateur(*u, numero)) u->Administration = 1;
      }
      if (genre == GenreElementUtilisateur::Affectation) {
        const auto* a = static_cast<const TypeAffectationUtilisateur*>(article);
        if (!AffectationPermise(a->Utilisateur, a->Groupe, a->ProfilServeur)) return 0;
      }
      // The position and the ident stay the record's.
      std::uint32_t ancien[2] = {};
      const void* enPlace = TypeQo::Existe(t, numero) ? TypeQo::ArticleEnPlace(t, numero) : nullptr;
      if (enPlace == nullptr) return 0;
      std::memcpy(ancien, enPlace, sizeof ancien);
      entete[0] = ancien[0];
      entete[1] = ancien[1];
      resultat = TypeQo::Modifier(t, numero, article) ? numero : 0;
      break;
    }
    case GenreModifUtilisateur::Suppression:
      resultat = TypeQo::Existe(t, numero) && TypeQo::Supprimer(t, numero) ? numero : 0;
      break;
  }
  if (resultat == 0 || !notifier) return resultat;
  Notifier(modif, genre, resultat);
  if (modif == GenreModifUtilisateur::Suppression && genre == GenreElementUtilisateur::Utilisateur) {
    (void)SupprimerAffectationsDe(0, resultat);
    (void)EcrireHachage(resultat, {});
  }
  if (modif == GenreModifUtilisateur::Suppression && genre == GenreElementUtilisateur::Groupe)
    (void)SupprimerAffectationsDe(1, resultat);
  return resultat;
}

std::uint32_t TBaseUtilisateurDApplication::CreerUtilisateur(TypeUtilisateur& article) {
  std::memset(article.MotDePasseAncien, 0, sizeof article.MotDePasseAncien);
  if (LireTexteCourt(&article.Login).empty()) EcrireTexteCourt(&article.Login, 30, LireTexteCourt(&article.Code));
  if (LireTexteCourt(&article.Code) == CodeSuperviseur) article.ChangementPropre = 1;
  const std::uint32_t n = Appliquer(GenreElementUtilisateur::Utilisateur, GenreModifUtilisateur::Creation, 0, true,
                                    true, &article);
  if (n != 0) (void)Lire(GenreElementUtilisateur::Utilisateur, n, &article);
  return n;
}

std::uint32_t TBaseUtilisateurDApplication::ModifierUtilisateur(TypeUtilisateur& article) {
  const std::uint32_t n = UtilisateurDIdent(article.Ident);
  if (n == 0) return 0;
  std::memset(article.MotDePasseAncien, 0, sizeof article.MotDePasseAncien);
  const std::uint32_t r = Appliquer(GenreElementUtilisateur::Utilisateur, GenreModifUtilisateur::Modification, n, false,
                                    true, &article);
  if (r != 0) (void)Lire(GenreElementUtilisateur::Utilisateur, r, &article);
  return r;
}

bool TBaseUtilisateurDApplication::SupprimerUtilisateur(std::uint32_t ident) {
  TypeUtilisateur u;
  const std::uint32_t n = UtilisateurDIdent(ident, &u);
  if (n == 0 || LireTexteCourt(&u.Code) == CodeSuperviseur) return false;
  return Appliquer(GenreElementUtilisateur::Utilisateur, GenreModifUtilisateur::Suppression, n, false, true, &u) != 0;
}

std::uint32_t TBaseUtilisateurDApplication::CreerGroupe(TypeGroupeUtilisateurs& article) {
  const std::uint32_t n =
      Appliquer(GenreElementUtilisateur::Groupe, GenreModifUtilisateur::Creation, 0, true, true, &article);
  if (n != 0) (void)Lire(GenreElementUtilisateur::Groupe, n, &article);
  return n;
}

std::uint32_t TBaseUtilisateurDApplication::ModifierGroupe(TypeGroupeUtilisateurs& article) {
  const std::uint32_t n = GroupeDIdent(article.Ident);
  if (n == 0) return 0;
  return Appliquer(GenreElementUtilisateur::Groupe, GenreModifUtilisateur::Modification, n, false, true, &article);
}

bool TBaseUtilisateurDApplication::SupprimerGroupe(std::uint32_t ident) {
  TypeGroupeUtilisateurs g;
  const std::uint32_t n = GroupeDIdent(ident, &g);
  return n != 0 && Appliquer(GenreElementUtilisateur::Groupe, GenreModifUtilisateur::Suppression, n, false, true, &g) != 0;
}

std::uint32_t TBaseUtilisateurDApplication::CreerAffectation(TypeAffectationUtilisateur& article) {
  const std::uint32_t n =
      Appliquer(GenreElementUtilisateur::Affectation, GenreModifUtilisateur::Creation, 0, true, true, &article);
  if (n != 0) (void)Lire(GenreElementUtilisateur::Affectation, n, &article);
  return n;
}

std::uint32_t TBaseUtilisateurDApplication::ModifierAffectation(TypeAffectationUtilisateur& article) {
  TypeAffectationUtilisateur cle;
  cle.Ident = article.Ident;
  const std::uint32_t n = article.Ident != 0 ? ChercherCle(GenreElementUtilisateur::Affectation, 1, &cle) : 0;
  if (n == 0) return 0;
  return Appliquer(GenreElementUtilisateur::Affectation, GenreModifUtilisateur::Modification, n, false, true, &article);
}

bool TBaseUtilisateurDApplication::SupprimerAffectation(std::uint32_t ident) {
  TypeAffectationUtilisateur a;
  a.Ident = ident;
  const std::uint32_t n = ident != 0 ? ChercherCle(GenreElementUtilisateur::Affectation, 1, &a) : 0;
  return n != 0 && Lire(GenreElementUtilisateur::Affectation, n, &a) &&
         Appliquer(GenreElementUtilisateur::Affectation, GenreModifUtilisateur::Suppression, n, false, true, &a) != 0;
}

bool TBaseUtilisateurDApplication::EcrireHachage(std::uint32_t utilisateur, const std::string& hachage) {
  const auto it = std::find_if(Hachages.begin(), Hachages.end(), [&](const auto& h) { return h.first == utilisateur; });
  if (it != Hachages.end()) {
    sodium_memzero(it->second.data(), it->second.size());
    Hachages.erase(it);
  }
  if (hachage.empty()) return true;
  TypeUtilisateur u;
  if (!platform::EstHachage(hachage) || !Lire(GenreElementUtilisateur::Utilisateur, utilisateur, &u)) return false;
  Hachages.emplace_back(utilisateur, hachage);
  return true;
}

std::string TBaseUtilisateurDApplication::Hachage(std::uint32_t utilisateur) const {
  const auto it = std::find_if(Hachages.begin(), Hachages.end(), [&](const auto& h) { return h.first == utilisateur; });
  return it != Hachages.end() ? it->second : std::string();
}

// ---------------------------------------------------------------------------
// The user base of an open base

class TBaseUtilisateurDeBase::TServices : public IServicesUtilisateurs {
 public:
  explicit TServices(TBasesUtilisateurs& bases) : Bases(bases) {}
  std::uint32_t ProfilServeurParDefaut() override { return Bases.ProfilServeurParDefaut(); }
  bool ProfilServeurExiste(std::uint32_t ident) override { return Bases.ProfilServeurDIdent(ident) != nullptr; }

 private:
  TBasesUtilisateurs& Bases;
};

TBaseUtilisateurDeBase::TBaseUtilisateurDeBase(TBasesUtilisateurs& conteneur, std::int32_t index)
    : TBaseUtilisateur(conteneur, index), Services(std::make_unique<TServices>(conteneur)) {
  InstallerServicesUtilisateurs(conteneur.Contexte(), index, Services.get());
}

TBaseUtilisateurDeBase::~TBaseUtilisateurDeBase() {
  InstallerServicesUtilisateurs(Bases.Contexte(), Slot, nullptr);
}

TNetBase* TBaseUtilisateurDeBase::Base() const { return Bases.Contexte().BaseExistante(Slot); }

bool TBaseUtilisateurDeBase::EstProtegee() const { return Base() != nullptr && SuperviseurAMotDePasse(); }

void* TBaseUtilisateurDeBase::Table(GenreElementUtilisateur genre) const {
  if (!buGenreDeTable(genre)) return nullptr;
  TNetGenre* t = TableDuGenre(Base(), buGenre(genre).Nom);
  return t != nullptr ? t->Curseur() : nullptr;
}

void TBaseUtilisateurDeBase::CreerParDefaut(GenreElementUtilisateur genre) {
  if (!buGenreDeTable(genre)) return;
  static constexpr const char* classes[] = {"TOrdreCreerUtilisateursParDefaut", "TOrdreCreerGroupesUtilisateursParDefaut",
                                            "TOrdreCreerAffectationsUtilisateurParDefaut"};
  TNetGenre* t = TableDuGenre(Base(), buGenre(genre).Nom);
  if (t == nullptr) return;
  TPossede<TOrdreDBReseauModal> ordre(CreerOrdreGenre(buGenre(genre), classes[buRang(genre)], t, 0));
  if (ordre) brevanor::Liberer(ordre->Executer());  // what could not be made stays missing
}

namespace {

// An order of the kind on record N of the base in mode 0 with its model; true on success.
// The message of a refused order (its first result that has one).
std::string buMessage(TResultat* r) {
  if (r == nullptr) return {};
  std::string t = r->Message();
  for (std::int32_t i = 0; t.empty() && i < r->NombreResultats(); ++i) t = buMessage(r->Resultat(i));
  return t;
}

bool buExecuterSur(TNetBase* base, const TGenreTable& g, const char* classe, std::uint32_t numero, const void* modele,
                   std::string& refus) {
  TResultatParCode* r = nullptr;
  const bool ok = ExecuterSurArticleGenre(g, base, classe, numero, &r, 0, [&](TOrdreDBReseauModal* o) {
    if (modele == nullptr) return;
    const auto* p = static_cast<const std::uint8_t*>(modele);
    static_cast<TOrdreGenreUnitaire*>(o)->Modele.assign(p, p + g.TailleMemoire);
  });
  refus = ok ? std::string() : buMessage(r);
  brevanor::Liberer(r);
  return ok;
}

std::uint32_t buCreerDans(TNetBase* base, const TGenreTable& g, const char* classe, void* article, std::string& refus) {
  TResultatParCode* r = nullptr;
  const bool ok = CreerSurModeleGenre(g, base, classe, article, &r, 0);
  refus = ok ? std::string() : buMessage(r);
  brevanor::Liberer(r);
  if (!ok) return 0;
  const std::uint32_t n = NumeroCourantGenre(g, base);
  TNetGenre* t = TableDuGenre(base, g.Nom);
  if (n == 0 || t == nullptr || !TypeQo::LireArticle(t->Curseur(), n, article)) return 0;
  return n;
}

}  // namespace

std::uint32_t TBaseUtilisateurDeBase::CreerUtilisateur(TypeUtilisateur& article) {
  std::memset(article.MotDePasseAncien, 0, sizeof article.MotDePasseAncien);
  if (LireTexteCourt(&article.Login).empty()) EcrireTexteCourt(&article.Login, 30, LireTexteCourt(&article.Code));
  if (LireTexteCourt(&article.Code) == CodeSuperviseur) article.ChangementPropre = 1;
  return buCreerDans(Base(), GenreUtilisateur, "TOrdreCreerUtilisateurSurModele", &article, Refus);
}

std::uint32_t TBaseUtilisateurDeBase::ModifierUtilisateur(TypeUtilisateur& article) {
  const std::uint32_t n = UtilisateurDIdent(article.Ident);
  std::memset(article.MotDePasseAncien, 0, sizeof article.MotDePasseAncien);
  if (n == 0 || !buExecuterSur(Base(), GenreUtilisateur, "TOrdreModifierUtilisateurSurModele", n, &article, Refus)) return 0;
  (void)Lire(GenreElementUtilisateur::Utilisateur, n, &article);
  return n;
}

bool TBaseUtilisateurDeBase::SupprimerUtilisateur(std::uint32_t ident) {
  const std::uint32_t n = UtilisateurDIdent(ident);
  return n != 0 && buExecuterSur(Base(), GenreUtilisateur, "TOrdreSupprimerUtilisateur", n, nullptr, Refus);
}

std::uint32_t TBaseUtilisateurDeBase::CreerGroupe(TypeGroupeUtilisateurs& article) {
  return buCreerDans(Base(), GenreGroupeUtilisateurs, "TOrdreCreerGroupeUtilisateursSurModele", &article, Refus);
}

std::uint32_t TBaseUtilisateurDeBase::ModifierGroupe(TypeGroupeUtilisateurs& article) {
  const std::uint32_t n = GroupeDIdent(article.Ident);
  if (n == 0 || !buExecuterSur(Base(), GenreGroupeUtilisateurs, "TOrdreModifierGroupeUtilisateursSurModele", n, &article, Refus))
    return 0;
  (void)Lire(GenreElementUtilisateur::Groupe, n, &article);
  return n;
}

bool TBaseUtilisateurDeBase::SupprimerGroupe(std::uint32_t ident) {
  const std::uint32_t n = GroupeDIdent(ident);
  return n != 0 && buExecuterSur(Base(), GenreGroupeUtilisateurs, "TOrdreSupprimerGroupeUtilisateurs", n, nullptr, Refus);
}

std::uint32_t TBaseUtilisateurDeBase::CreerAffectation(TypeAffectationUtilisateur& article) {
  return buCreerDans(Base(), GenreAffectationUtilisateur, "TOrdreCreerAffectationUtilisateurSurModele", &article, Refus);
}

std::uint32_t TBaseUtilisateurDeBase::ModifierAffectation(TypeAffectationUtilisateur& article) {
  TypeAffectationUtilisateur cle;
  cle.Ident = article.Ident;
  const std::uint32_t n = article.Ident != 0 ? ChercherCle(GenreElementUtilisateur::Affectation, 1, &cle) : 0;
  if (n == 0 ||
      !buExecuterSur(Base(), GenreAffectationUtilisateur, "TOrdreModifierAffectationUtilisateurSurModele", n, &article, Refus))
    return 0;
  return n;
}

bool TBaseUtilisateurDeBase::SupprimerAffectation(std::uint32_t ident) {
  TypeAffectationUtilisateur cle;
  cle.Ident = ident;
  const std::uint32_t n = ident != 0 ? ChercherCle(GenreElementUtilisateur::Affectation, 1, &cle) : 0;
  return n != 0 && buExecuterSur(Base(), GenreAffectationUtilisateur, "TOrdreSupprimerAffectationUtilisateur", n, nullptr, Refus);
}

bool TBaseUtilisateurDeBase::EcrireHachage(std::uint32_t utilisateur, const std::string& hachage) {
  TResultatParCode* r = nullptr;
  const bool ok = ExecuterSurArticleGenre(GenreUtilisateur, Base(), "TOrdreModifierMotDePasseUtilisateur", utilisateur,
                                          &r, 0, [&](TOrdreDBReseauModal* o) { o->SetChaine(0, hachage); });
  Refus = ok ? std::string() : buMessage(r);
  brevanor::Liberer(r);
  return ok;
}

std::string TBaseUtilisateurDeBase::Hachage(std::uint32_t utilisateur) const {
  return TMotDePasseHache::Hachage(Base(), ProprietaireMotDePasse::Utilisateur, utilisateur);
}

// ---------------------------------------------------------------------------
// The container

TBasesUtilisateurs::TBasesUtilisateurs(TContexteApplication& contexte)
    : ContexteApplication(contexte),
      Defaut(std::make_unique<TLoginUtilisateur>(nullptr, InfosLoginParDefaut(0, nullptr))),
      NomAdministration(platform::PremiersCaracteres(buTraduit("GroupeUtilisateursAdministration"), 32)),
      Trace([](std::string_view texte) { platform::SortieDebogueur(texte); }) {
  InstallerControleDroitsOrdres(contexte, this);
}

TBasesUtilisateurs::~TBasesUtilisateurs() {
  if (ControleDroitsOrdres(ContexteApplication) == this) InstallerControleDroitsOrdres(ContexteApplication, nullptr);
  Active = -1;
  for (auto& s : Slots) s.reset();
  AbonnesActivation.clear();
  AbonnesChangement.clear();
}

bool TBasesUtilisateurs::Inscrire(std::unique_ptr<TBaseUtilisateur> base, bool activer) {
  if (!base || base->Index() < 0 || base->Index() > SlotApplication) return false;
  const std::int32_t index = base->Index();
  if (Slots[static_cast<std::size_t>(index)]) Liberer(index);
  Slots[static_cast<std::size_t>(index)] = std::move(base);
  Activer(index, activer);
  return EstActive(index);
}

void TBasesUtilisateurs::Liberer(std::int32_t index) {
  if (index < 0 || index > SlotApplication) return;
  auto& occupant = Slots[static_cast<std::size_t>(index)];
  if (occupant && index != SlotApplication && !EstActive(index)) {
    TBaseUtilisateur* autre = index != 0 && Slots[0] ? Slots[0].get() : Slots[SlotApplication].get();
    if (autre != nullptr && autre->Login() != nullptr) autre->Login()->Appliquer();
  }
  Activer(index, false);
  occupant.reset();
}

void TBasesUtilisateurs::Activer(std::int32_t index, bool activer) {
  if (index < 0 || index > SlotApplication) return;
  if (activer) {
    const auto& base = Slots[static_cast<std::size_t>(index)];
    if (!base || !base->EstActivable() || index == Active || !base->EstProtegee()) return;
    Active = index;
    for (const TAbonneActivation& a : std::vector<TAbonneActivation>(AbonnesActivation)) a(index);
    LoginCourant(index).Activer();
    return;
  }
  if (index != Active) return;
  if (index == SlotApplication) {
    Active = -1;
    return;
  }
  Activer(SlotApplication, true);
}

std::int32_t TBasesUtilisateurs::ActiverSiPossible(std::int32_t index) {
  if (index != -1) Activer(index, true);
  return Active;
}

TBaseUtilisateur* TBasesUtilisateurs::BaseUtilisateurParIndex(std::int32_t index) const {
  if (index > SlotApplication) index = Active;
  if (index < 0 || index > SlotApplication) return nullptr;
  return Slots[static_cast<std::size_t>(index)].get();
}

TLoginUtilisateur& TBasesUtilisateurs::LoginCourant(std::int32_t index) const {
  TBaseUtilisateur* base = BaseUtilisateurParIndex(index);
  return base != nullptr && base->Login() != nullptr ? *base->Login() : *Defaut;
}

std::uint32_t TBasesUtilisateurs::CreerProfilServeur(std::string_view nom) {
  const std::string n = platform::PremiersCaracteres(nom, 32);
  if (n.empty() || ProfilServeurDeNom(n) != nullptr) return 0;
  Profils.push_back({++IdentMaxProfils, n});
  NotifierChangement(GenreElementUtilisateur::ProfilServeur, GenreModifUtilisateur::Creation,
                     static_cast<std::uint32_t>(Profils.size()), SlotApplication);
  return IdentMaxProfils;
}

const TypeProfilServeur* TBasesUtilisateurs::ProfilServeurDIdent(std::uint32_t ident) const {
  const auto it = std::find_if(Profils.begin(), Profils.end(), [&](const TypeProfilServeur& p) { return p.Ident == ident; });
  return ident != 0 && it != Profils.end() ? &*it : nullptr;
}

const TypeProfilServeur* TBasesUtilisateurs::ProfilServeurDeNom(std::string_view nom) const {
  const std::string n = platform::PremiersCaracteres(nom, 32);
  const auto it = std::find_if(Profils.begin(), Profils.end(), [&](const TypeProfilServeur& p) {
    return platform::ComparerTexteLocale(p.Nom, n) == 0;
  });
  return it != Profils.end() ? &*it : nullptr;
}

bool TBasesUtilisateurs::SupprimerProfilServeur(std::uint32_t ident) {
  const auto it = std::find_if(Profils.begin(), Profils.end(), [&](const TypeProfilServeur& p) { return p.Ident == ident; });
  if (ident == 0 || it == Profils.end()) return false;
  const auto numero = static_cast<std::uint32_t>(it - Profils.begin()) + 1;
  Profils.erase(it);
  NotifierChangement(GenreElementUtilisateur::ProfilServeur, GenreModifUtilisateur::Suppression, numero, SlotApplication);
  return true;
}

std::uint32_t TBasesUtilisateurs::ProfilServeurParDefaut() const {
  const TypeProfilServeur* p = ProfilServeurDeNom(NomProfilServeurParDefaut);
  return p != nullptr ? p->Ident : 0;
}

void TBasesUtilisateurs::NotifierChangement(GenreElementUtilisateur genre, GenreModifUtilisateur modif,
                                            std::uint32_t numero, std::int32_t slot) const {
  for (const TAbonneChangement& a : std::vector<TAbonneChangement>(AbonnesChangement)) a(genre, modif, numero, slot);
}

bool TBasesUtilisateurs::EstAdministrateurDe(std::int32_t slot) const {
  const TBaseUtilisateur* base = BaseUtilisateurParIndex(slot);
  const TLoginUtilisateur* login = base != nullptr ? base->Login() : nullptr;
  if (login == nullptr || !login->EstConnecte()) return false;
  if (login->EstAdministrateurBase() || (slot == SlotApplication && login->EstAdministrateurApplication())) return true;
  return login->Etat() == EtatModification &&
         base->NiveauUtilisateur(login->Code(), ProfilServeurParDefaut()) == NiveauAdministration;
}

TResultat* TBasesUtilisateurs::Controler(const TRequeteReseau& ordre, TNetBase& base) {
  const std::int32_t slot = base.GetNumero();
  const TBaseUtilisateur* utilisateurs = slot >= 0 && slot < SlotApplication ? BaseUtilisateurParIndex(slot) : nullptr;
  const TLoginUtilisateur* login = utilisateurs != nullptr ? utilisateurs->Login() : nullptr;
  bool permis = login != nullptr && login->EstConnecte() &&
                (login->Etat() == EtatModification || login->Etat() == EtatIntermediaire);
  if (permis && ordre.DroitRequis() != DroitOrdre::Ecriture && !EstAdministrateurDe(slot)) {
    permis = false;
    // His own password, while his record allows it.
    if (ordre.DroitRequis() == DroitOrdre::MotDePassePropre)
      if (const auto* unitaire = dynamic_cast<const TOrdreDBReseauUnitaire*>(&ordre)) {
        TypeUtilisateur u;
        const std::uint32_t soi = utilisateurs->UtilisateurDeCode(login->Code(), &u);
        permis = soi != 0 && soi == unitaire->GetNumeroCible() && u.ChangementPropre != 0;
      }
  }
  if (permis) return nullptr;
  if (Trace)
    Trace(Formater("Droits : %s refusé à l'utilisateur '%s'",
                   {std::string(ordre.NomClasse()), login != nullptr ? login->Code() : std::string()}));
  return Creer<TResultatParCode>(ordre.ModuleDroits(), CodeRefusDroits, NumeroAucun);
}

}  // namespace brevanor
