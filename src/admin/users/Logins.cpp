#include "admin/users/Logins.h"

#include "admin/users/MotDePasseSaisi.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/settings/MotsDePasseConsultation.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/MotsDePasse.h"

namespace brevanor {

namespace {

// The state by requested mode (rows 3, 4, 5, 7 or 9, 8) and level (0 to 3).
constexpr std::uint8_t lgEtats[5][4] = {
    {0, 0, 6, 6},  // 3 modification
    {1, 1, 1, 6},  // 4 other
    {2, 2, 2, 2},  // 5 consultation
    {0, 0, 1, 2},  // 7 teacher, and 9
    {0, 6, 6, 6},  // 8
};

IServicesConnexion* lgServices(const TBasesUtilisateurs* bases) {
  return bases != nullptr ? bases->ServicesConnexion() : nullptr;
}

TNetBaseZoK* lgBaseDuSlot(const TBasesUtilisateurs& bases, std::int32_t slot) {
  if (slot < 0 || slot >= SlotApplication) return nullptr;
  return dynamic_cast<TNetBaseZoK*>(bases.Contexte().BaseExistante(slot));
}

}  // namespace

std::uint8_t EtatSelonNiveau(std::uint8_t modeDemande, std::uint8_t niveau) {
  if (niveau > NiveauConsultation) return EtatNonConnecte;
  int ligne = -1;
  switch (modeDemande) {
    case 3: ligne = 0; break;
    case 4: ligne = 1; break;
    case 5: ligne = 2; break;
    case 7:
    case 9: ligne = 3; break;
    case 8: ligne = 4; break;
    default: return EtatNonConnecte;
  }
  return lgEtats[ligne][niveau];
}

void TLoginUtilisateurZOK::Appliquer() {
  IServicesConnexion* services = lgServices(Bases);
  if (services == nullptr) return;
  if (Slot == SlotApplication) services->ReconstruireMasqueFonctionnalites(EstConnecte() && Etat() != EtatConsultation);
  services->LoginApplique(*this);
}

void TLoginUtilisateurAccesConsultZOK::Appliquer() {
  TLoginUtilisateurZOK::Appliquer();
  if (IServicesConnexion* services = lgServices(Bases)) services->AppliquerMasqueConsultation(ModeConsultation);
}

bool TLoginUtilisateurLocalZOK::Connecter(std::string_view motDePasse) {
  (void)TLoginUtilisateur::Connecter(motDePasse);
  TBaseUtilisateur* base = Bases != nullptr && Infos.Slot >= 0 && Infos.Slot <= SlotApplication
                               ? Bases->BaseUtilisateurParIndex(Infos.Slot)
                               : nullptr;
  if (base == nullptr) return true;
  const TMotDePasseSaisi tape(motDePasse);
  std::string code = Infos.Code;
  if (Infos.ModeDemande == 7) {
    // A teacher: his login and his own password, at the level of the guest.
    TNetBase* nb = lgBaseDuSlot(*Bases, Infos.Slot);
    if (base->UtilisateurDeCode(CodeInvite) == 0 || nb == nullptr || tape.EstVide()) return true;
    const std::uint32_t professeur = TInfosProfesseur::VerifierLogin(nb, Infos.LoginEnseignant, tape.Texte());
    if (professeur == 0) return true;
    Infos.Enseignant = professeur;
    Infos.IdentEnseignant = TAccesProfesseurs::GetIdent(nb, professeur);
    code = std::string(CodeInvite);
  } else if (!base->VerifierMotDePasseUtilisateur(Infos.Code, tape.Texte())) {
    return true;
  }
  Infos.Etat = EtatSelonNiveau(Infos.ModeDemande, base->NiveauUtilisateur(code, Bases->ProfilServeurParDefaut()));
  if (Infos.Etat == EtatNonConnecte) {
    Infos.Enseignant = 0;
    Infos.IdentEnseignant = 0;
  }
  return true;
}

TLoginUtilisateur& CreerLoginDepuisInfos(TBaseUtilisateur& base, const TypeInfosLoginUtilisateur& infos, bool activer) {
  auto login = std::make_unique<TLoginUtilisateurZOK>(&base, infos);
  TLoginUtilisateur& l = *login;
  (void)base.AttacherLogin(std::move(login), activer);  // attached whatever the activation gives
  return l;
}

TLoginUtilisateur& CreerLoginZOK(TBaseUtilisateur& base, std::int32_t genre, bool activer, std::uint8_t etat) {
  TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(genre, &base);
  infos.Etat = etat;
  return CreerLoginDepuisInfos(base, infos, activer);
}

TLoginUtilisateur& LoginSuperviseurApplication(TBasesUtilisateurs& bases, bool consultation) {
  TBaseUtilisateur* application = bases.BaseUtilisateurParIndex(SlotApplication);
  if (application == nullptr) return bases.LoginDefaut();
  TLoginUtilisateur& login = CreerLoginZOK(*application, 1, true, consultation ? EtatConsultation : EtatModification);
  if (consultation) login.DefinirModeDemande(5);
  return login;
}

TLoginUtilisateur& LoginAdministrateur(TBaseUtilisateur& base, bool garderCourant, const std::string& titre,
                                       bool sansControle) {
  TBasesUtilisateurs& bases = base.Conteneur();
  std::uint8_t etat = EtatNonConnecte;
  if (base.UtilisateurDeCode(CodeSuperviseur) != 0) {
    etat = EtatModification;
    const bool application = base.Index() == SlotApplication;
    if ((application || base.EstProtegee()) && !sansControle) {
      const std::string t = !titre.empty() ? titre
                                           : TraduireOuCle(application ? "TitreLoginConnexionAdministrateur"
                                                                       : "TitreLoginConnexionAdministrateurDeBase");
      IServicesConnexion* services = bases.ServicesConnexion();
      const bool verifie =
          services != nullptr &&
          services->VerifierMotDePasse(
              t, [&base](std::string_view tape) { return base.VerifierMotDePasseUtilisateur(CodeSuperviseur, tape); }, 3);
      if (!verifie) etat = EtatNonConnecte;
    }
  }
  if (garderCourant) return etat == EtatNonConnecte ? bases.LoginDefaut() : LoginCourant(bases, base.Index());
  if (etat == EtatNonConnecte) return CreerLoginZOK(base, 0, false, EtatNonConnecte);
  return CreerLoginZOK(base, 1, true, etat);
}

TLoginUtilisateur& LoginBase(TBasesUtilisateurs& bases, std::int32_t slot, const std::string& titre) {
  TBaseUtilisateur* base = slot >= 0 && slot < SlotApplication ? bases.BaseUtilisateurParIndex(slot) : nullptr;
  if (base == nullptr) return bases.LoginDefaut();
  if (!base->EstProtegee()) return CreerLoginZOK(*base, 1, false, EtatModification);
  if (slot != 0) return LoginAdministrateur(*base, false, titre, false);
  // The main base, protected: the connection screen on a local login.
  TLoginUtilisateurLocalZOK local(base, InfosLoginParDefaut(1, base), false);
  IServicesConnexion* services = bases.ServicesConnexion();
  if (services != nullptr && services->OuvrirEcranConnexion(local))
    return CreerLoginDepuisInfos(*base, local.LireInfos(), true);
  return CreerLoginZOK(*base, 0, false, EtatNonConnecte);
}

bool BaseAMotDePasseConsultation(TNetBaseZoK* base, std::int32_t mode) {
  if (base == nullptr || (mode != 1 && mode != 2)) return false;
  const std::string& h = mode == 1 ? base->Infos().MotDePasseConsultation1() : base->Infos().MotDePasseConsultation2();
  return platform::EstHachage(h);
}

std::int32_t ModeDuMotDePasseConsultation(TNetBaseZoK* base, std::string_view tape) {
  const TMotDePasseSaisi saisi(tape);
  const bool premier = BaseAMotDePasseConsultation(base, 1) ? VerifierMotDePasseConsultation(base, 1, saisi.Texte())
                                                            : saisi.EstVide();
  if (premier) return 1;
  if (!saisi.EstVide() && VerifierMotDePasseConsultation(base, 2, saisi.Texte())) return 2;
  return -1;
}

std::int32_t MotDePasseConsultationDeBase(TBasesUtilisateurs& bases, std::int32_t slot) {
  TNetBaseZoK* base = lgBaseDuSlot(bases, slot);
  if (!BaseAMotDePasseConsultation(base, 1) && !BaseAMotDePasseConsultation(base, 2)) return 0;
  IServicesConnexion* services = bases.ServicesConnexion();
  return services != nullptr ? services->SaisirMotDePasseConsultation(slot) : -1;
}

TLoginUtilisateur& LoginConsultation(TBasesUtilisateurs& bases, std::int32_t slot, bool sansMotDePasse) {
  TBaseUtilisateur* base = slot >= 0 && slot < SlotApplication ? bases.BaseUtilisateurParIndex(slot) : nullptr;
  if (base == nullptr) return bases.LoginDefaut();
  const std::int32_t mode = sansMotDePasse ? 3 : MotDePasseConsultationDeBase(bases, slot);
  if (!sansMotDePasse && (mode < 0 || mode > 2)) return CreerLoginZOK(*base, 0, false, EtatNonConnecte);
  TypeInfosLoginUtilisateur infos = InfosLoginParDefaut(1, base);
  infos.ModeDemande = 5;
  infos.GenreConnexion = 2;
  infos.Etat = EtatConsultation;
  auto login = std::make_unique<TLoginUtilisateurAccesConsultZOK>(base, infos, mode);
  TLoginUtilisateur& l = *login;
  (void)base->AttacherLogin(std::move(login), false);
  return l;
}

TLoginUtilisateur& LoginCourant(TBasesUtilisateurs& bases, std::int32_t slot) { return bases.LoginCourant(slot); }

std::uint8_t NiveauProfilCourant(const TBasesUtilisateurs& bases, std::int32_t slot) {
  const TBaseUtilisateur* base = bases.BaseUtilisateurParIndex(slot);
  if (base == nullptr) return NiveauModification;
  const TLoginUtilisateur& login = bases.LoginCourant(slot);
  if (login.Code().empty()) return NiveauModification;
  const std::uint32_t u = base->UtilisateurDeCode(login.Code());
  TypeAffectationUtilisateur a;
  if (u == 0 || base->AffectationDe(u, bases.ProfilServeurParDefaut(), &a) == 0) return NiveauModification;
  const TypeElementBaseUtilisateur e = base->LireElement(GenreElementUtilisateur::Groupe, a.Groupe);
  return e.Numero != 0 ? e.Groupe.Niveau : NiveauModification;
}

}  // namespace brevanor
