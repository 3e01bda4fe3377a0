#pragma once
// The user bases of the running program: who may work on the application (slot 4) and on each
// open base (slots 0 to 3, the slot being the base's number), in one container owned by the
// application object (each test makes its own). A user base holds users, usage profiles and the
// assignments of a user to a usage profile on a server profile; the server profiles are the
// container's, shared by every user base (this edition keeps one, "Bidon"). One slot at a time
// is active: the application's, or the main base's while that base is protected by a supervisor
// password. The login attached to a user base says who works there and in which state.
//
// The user base of an open base works on the base's own tables ("UTILISATEUR",
// "GROUPEUTILISATEURS", "AFFECTATIONUTILISATEUR") and changes them only through their orders;
// the application's keeps its tables in memory. The container also checks, in the order path of
// every base of its context, that the login of the order's base may run the order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/DroitsOrdres.h"
#include "model/people/Utilisateurs.h"

namespace brevanor {

class TBasesUtilisateurs;
class IServicesConnexion;
class TBaseUtilisateur;
class TContexteApplication;
class TNetBase;

inline constexpr std::int32_t NombreSlotsUtilisateurs = 5;
inline constexpr std::int32_t SlotApplication = 4;
// The highest ident a record of the application's user tables may take: none is handed out
// beyond it (an ident never wraps to 0), and a user file holding one beyond it is not read.
inline constexpr std::uint32_t DernierIdentUtilisable = 0x7FFFFFFF;

// The kinds of the elements of a user base.
enum class GenreElementUtilisateur : std::uint8_t { ProfilServeur = 0, Utilisateur = 1, Groupe = 2, Affectation = 3 };
// The kinds of a change, in the order of the notifications.
enum class GenreModifUtilisateur : std::uint8_t { Creation = 0, Modification = 1, Suppression = 2 };

// A server profile of the program.
struct TypeProfilServeur {
  std::uint32_t Ident = 0;
  std::string Nom;  // at most 32 characters
};
inline constexpr std::string_view NomProfilServeurParDefaut = "Bidon";

// The tagged element the administration windows exchange: its record number (0 when not
// stored), its kind and the record of that kind.
struct TypeElementBaseUtilisateur {
  std::uint32_t Numero = 0;
  GenreElementUtilisateur Genre = GenreElementUtilisateur::Utilisateur;
  TypeProfilServeur Profil;
  TypeUtilisateur Utilisateur;
  TypeGroupeUtilisateurs Groupe;
  TypeAffectationUtilisateur Affectation;
  std::uint32_t Ident() const;
};

// Who is connected to a user base and in which state (0 full modification, 1 intermediate
// level, 2 consultation, 6 not connected). No password is kept in a login.
struct TypeInfosLoginUtilisateur {
  std::uint8_t Drapeau = 1;
  std::int32_t Slot = SlotApplication;
  std::string Code = std::string(CodeSuperviseur);
  std::string LoginEnseignant;
  std::uint32_t IdentEnseignant = 0;
  std::uint32_t Enseignant = 0;
  std::uint8_t GenreConnexion = 0;  // 0 administrative or administrator, 1 teacher, 2 other
  std::uint8_t ModeDemande = 3;     // 3 modification, 4 other, 5 consultation, 7 teacher
  std::uint8_t Etat = 6;
};
inline constexpr std::uint8_t EtatModification = 0, EtatIntermediaire = 1, EtatConsultation = 2, EtatNonConnecte = 6;

class TLoginUtilisateur;
// A login of the user base from the information by default kind with the state given, attached
// (activated when asked); the login.
TLoginUtilisateur& CreerLogin(TBaseUtilisateur& base, std::int32_t genre, bool activer, std::uint8_t etat);

// The information of a login by default kind: 0 no code, 1 the supervisor, 2 the flag cleared;
// the slot of the user base (4 without one), state 6.
TypeInfosLoginUtilisateur InfosLoginParDefaut(std::int32_t genre, const TBaseUtilisateur* base);

// What the connection screen asks of the login it works on. The typed password is handed to
// Connecter only, never kept in the information.
class IEcranConnexion {
 public:
  virtual ~IEcranConnexion() = default;
  virtual TypeInfosLoginUtilisateur LireInfos() const = 0;
  virtual void EcrireInfos(const TypeInfosLoginUtilisateur& infos) = 0;
  virtual bool ChoixModeLibre() const = 0;
  virtual void Reinitialiser(std::int32_t slot) = 0;
  virtual void Annuler() = 0;
  // Tries the information written with the password typed (wiped by its owner); the state
  // read back says whether it connected (6: refused). Always true.
  virtual bool Connecter(std::string_view motDePasse) = 0;
};

class TLoginUtilisateur : public IEcranConnexion {
 public:
  TLoginUtilisateur(const TBaseUtilisateur* base, const TypeInfosLoginUtilisateur& infos);
  ~TLoginUtilisateur() override = default;

  bool EstConnecte() const { return Infos.Etat != EtatNonConnecte && !Infos.Code.empty(); }
  const std::string& Code() const { return Infos.Code; }
  std::uint8_t Etat() const { return Infos.Etat; }
  void DefinirEtat(std::uint8_t etat) { Infos.Etat = etat; }
  std::uint8_t ModeDemande() const { return Infos.ModeDemande; }
  void DefinirModeDemande(std::uint8_t mode) { Infos.ModeDemande = mode; }
  std::int32_t SlotAttache() const { return Slot; }
  TypeInfosLoginUtilisateur LireInfos() const override { return Infos; }
  void EcrireInfos(const TypeInfosLoginUtilisateur& infos) override { Infos = infos; }
  bool EstSuperviseur() const { return Infos.Code == CodeSuperviseur; }
  // The supervisor of the application: on slot 4, or on a base that was not protected.
  bool EstAdministrateurApplication() const;
  // The supervisor of a base: on a base slot, or attached to a base that was protected.
  bool EstAdministrateurBase() const;
  bool EstLoginEnseignant() const { return Infos.Enseignant != 0; }
  std::uint32_t Enseignant() const { return Infos.Enseignant; }
  // The teacher's login when a teacher is connected, else the code.
  const std::string& NomAffiche() const { return EstLoginEnseignant() ? Infos.LoginEnseignant : Infos.Code; }
  // The user base of the attached slot exists and is the main base's or the application's.
  bool EstSurBaseActivable() const;

  // When its user base becomes active, and when it is applied again.
  virtual void Activer() {}
  virtual void Appliquer() {}
  // Right after the login became its user base's.
  virtual void ApresAttache() {}
  bool ChoixModeLibre() const override { return true; }
  void Reinitialiser(std::int32_t slot) override;
  void Annuler() override { Infos.Etat = EtatNonConnecte; }
  // Not connected, no teacher.
  bool Connecter(std::string_view motDePasse) override;

 protected:
  friend class TBaseUtilisateur;
  TypeInfosLoginUtilisateur Infos;
  std::int32_t Slot = SlotApplication;
  bool Protegee = false;  // the user base was protected when the login was made
  TBasesUtilisateurs* Bases = nullptr;  // the container of the user base it was made for
};

// What the administration windows ask of a user base.
class IAdmininistrationBaseUtilisateur {
 public:
  virtual ~IAdmininistrationBaseUtilisateur() = default;
  virtual bool EstAdministrable() const = 0;
  virtual bool GenreAdministrable(GenreElementUtilisateur genre) const = 0;
  virtual bool PeutModifier(const TypeElementBaseUtilisateur& element) const = 0;
  virtual bool EstElementAdministrable(const TypeElementBaseUtilisateur& element) const = 0;
  virtual bool PeutSupprimer(const TypeElementBaseUtilisateur& element) const = 0;
  virtual std::int32_t Index() const = 0;
  virtual IAdmininistrationBaseUtilisateur* InterfaceBase(std::int32_t index) const = 0;
  // The record numbers of a kind in the order of the index (0: record order).
  virtual std::vector<std::uint32_t> ListerElements(GenreElementUtilisateur genre, std::int32_t index) const = 0;
  virtual std::vector<std::uint32_t> ListerUtilisateursDuGroupe(std::uint32_t groupe, std::uint32_t profil) const = 0;
  // The element's number is 0 when the record does not exist.
  virtual TypeElementBaseUtilisateur LireElement(GenreElementUtilisateur genre, std::uint32_t numero) const = 0;
  // The first readable record of the list after the position given (the position moves on);
  // false and -1 at the end.
  virtual bool LireElementSuivant(GenreElementUtilisateur genre, TypeElementBaseUtilisateur& element,
                                  std::int32_t& position, const std::vector<std::uint32_t>& liste) const = 0;
  [[nodiscard]] virtual bool ModifierElement(TypeElementBaseUtilisateur& element) = 0;
  // The new record's number written into the element.
  [[nodiscard]] virtual bool CreerElement(TypeElementBaseUtilisateur& element) = 0;
  [[nodiscard]] virtual bool CreerAffectationEntre(TypeElementBaseUtilisateur& affectation,
                                                   const TypeElementBaseUtilisateur& profil,
                                                   const TypeElementBaseUtilisateur& utilisateur,
                                                   const TypeElementBaseUtilisateur& groupe) = 0;
  // On success the element's number becomes 0.
  [[nodiscard]] virtual bool SupprimerElement(TypeElementBaseUtilisateur& element) = 0;
  // A server profile or a usage profile by name, a user by code; false for assignments.
  virtual bool ChercherElement(GenreElementUtilisateur genre, std::string_view texte,
                               TypeElementBaseUtilisateur& element) const = 0;
  virtual bool GroupeUtiliseSurProfil(std::uint32_t profil, std::uint32_t groupe) const = 0;
  // The assignment of (server profile, user) when its usage profile is the one given; otherwise
  // a new assignment of the three, with false.
  virtual bool TrouverAffectation(std::uint32_t profil, std::uint32_t groupe, TypeElementBaseUtilisateur& element,
                                  std::uint32_t utilisateur) const = 0;
  virtual TypeElementBaseUtilisateur ElementParDefaut(GenreElementUtilisateur genre) const = 0;
  // The supervisor, or a usage profile of level 0.
  virtual bool EstElementProtege(const TypeElementBaseUtilisateur& element) const = 0;
  // The user has a password (only whether: a password is never read back).
  virtual bool AMotDePasse(const TypeElementBaseUtilisateur& utilisateur) const = 0;
  // The user's password from what was typed (upper-cased, at most 12 characters; wiped by its
  // owner), when the writes are permitted; true when stored.
  [[nodiscard]] virtual bool DefinirMotDePasse(const TypeElementBaseUtilisateur& utilisateur, std::string_view tape) = 0;
  // Whether the typed password opens the user.
  [[nodiscard]] virtual bool VerifierMotDePasse(const TypeElementBaseUtilisateur& utilisateur,
                                                std::string_view tape) const = 0;
  // The message of the last change refused by the base (empty when it gave none).
  virtual std::string DernierRefus() const = 0;
};

// One user base: its slot, its login (owned), its records (through its tables).
class TBaseUtilisateur : public IAdmininistrationBaseUtilisateur {
 public:
  TBaseUtilisateur(TBasesUtilisateurs& conteneur, std::int32_t index);
  ~TBaseUtilisateur() override;
  TBaseUtilisateur(const TBaseUtilisateur&) = delete;
  TBaseUtilisateur& operator=(const TBaseUtilisateur&) = delete;

  TBasesUtilisateurs& Conteneur() const { return Bases; }
  std::int32_t Index() const override { return Slot; }
  bool EstDeBasePrincipale() const { return Slot == 0; }
  bool EstActivable() const { return Slot == 0 || Slot == SlotApplication; }
  bool EstActive() const;
  TLoginUtilisateur* Login() const { return LoginAttache.get(); }
  // The login becomes this user base's (the former one freed); with activer, the activation is
  // brought up to date. With activer, whether the user base is now active; else true.
  bool AttacherLogin(std::unique_ptr<TLoginUtilisateur> login, bool activer);
  // After the supervisor's password was set or removed.
  void ActualiserActivation(bool protegee);
  // The supervisor exists and has a password.
  bool SuperviseurAMotDePasse() const;
  virtual bool EstProtegee() const = 0;

  // Look-ups: the record number (0 when none), the record copied.
  std::uint32_t UtilisateurDeCode(std::string_view code, TypeUtilisateur* article = nullptr) const;
  std::uint32_t UtilisateurDIdent(std::uint32_t ident, TypeUtilisateur* article = nullptr) const;
  std::uint32_t GroupeDeNom(std::string_view nom, TypeGroupeUtilisateurs* article = nullptr) const;
  std::uint32_t GroupeDIdent(std::uint32_t ident, TypeGroupeUtilisateurs* article = nullptr) const;
  std::uint32_t AffectationDe(std::uint32_t utilisateur, std::uint32_t profil,
                              TypeAffectationUtilisateur* article = nullptr) const;
  // The level of the user's usage profile on the server profile ("SPR": the administration
  // profile's); 3 when the user or the usage profile is missing.
  std::uint8_t NiveauUtilisateur(std::string_view code, std::uint32_t profil) const;
  // The assignment of the user in the usage profile is permitted: both exist, and the level is
  // not 0 or the user's administration flag is set.
  bool AffectationPermise(std::uint32_t utilisateur, std::uint32_t groupe, std::uint32_t profil) const;
  // "SPR" and "INV"; otherwise the user has a level-0 usage profile on some server profile.
  bool EstAdministrateur(const TypeUtilisateur& utilisateur, std::uint32_t numero) const;
  // Whether the typed password opens the user of that code: upper-cased (case is ignored), at
  // most 12 characters, checked against the user's hash and wiped; a user without password is
  // refused whatever is typed.
  [[nodiscard]] bool VerifierMotDePasseUtilisateur(std::string_view code, std::string_view tape) const;
  // The password of the user of that code (typed as above; empty: none) when his own-change flag
  // is set or force is given, and MotDePasseModifiable; true when stored.
  [[nodiscard]] bool ModifierMotDePasse(std::string_view code, std::string_view tape, bool force);
  bool UtilisateurAMotDePasse(std::uint32_t numero) const;

  // The default records of a kind.
  virtual void CreerParDefaut(GenreElementUtilisateur genre) = 0;
  // Whether the administration windows may write here (the changes of IAdmininistrationBaseUtilisateur
  // and the passwords of others): a base's orders check their rights themselves; the application's
  // user base asks an administrator of the application.
  virtual bool EcrituresPermises() const { return true; }
  // Whether the password of the user of that code may be changed: EcrituresPermises, or the user
  // logged in here changing his own while his own-change flag is set.
  bool MotDePasseModifiable(std::string_view code) const;

  // The changes of the product layer (orders in a base, the tables in memory for the
  // application): the record's number, or 0 / false when refused.
  virtual std::uint32_t CreerUtilisateur(TypeUtilisateur& article) = 0;
  virtual std::uint32_t ModifierUtilisateur(TypeUtilisateur& article) = 0;
  virtual bool SupprimerUtilisateur(std::uint32_t ident) = 0;
  virtual std::uint32_t CreerGroupe(TypeGroupeUtilisateurs& article) = 0;
  virtual std::uint32_t ModifierGroupe(TypeGroupeUtilisateurs& article) = 0;
  virtual bool SupprimerGroupe(std::uint32_t ident) = 0;
  virtual std::uint32_t CreerAffectation(TypeAffectationUtilisateur& article) = 0;
  virtual std::uint32_t ModifierAffectation(TypeAffectationUtilisateur& article) = 0;
  virtual bool SupprimerAffectation(std::uint32_t ident) = 0;
  // The password hash of a user (empty removes it).
  [[nodiscard]] virtual bool EcrireHachage(std::uint32_t utilisateur, const std::string& hachage) = 0;
  [[nodiscard]] virtual std::string Hachage(std::uint32_t utilisateur) const = 0;

  // A user from a code (login = the code, own-change flag for "SPR"), a usage profile from a name.
  std::uint32_t CreerUtilisateurDeCode(std::string_view code, TypeUtilisateur* article = nullptr);
  std::uint32_t CreerGroupeDeNom(std::string_view nom, TypeGroupeUtilisateurs* article = nullptr);
  // The usage profile given to the user on the server profile (his assignment changed, or a new one).
  bool AssurerAffectation(std::uint32_t utilisateur, std::uint32_t groupe, std::uint32_t profil);

  // IAdmininistrationBaseUtilisateur.
  bool EstAdministrable() const override { return true; }
  bool GenreAdministrable(GenreElementUtilisateur genre) const override;
  bool PeutModifier(const TypeElementBaseUtilisateur& element) const override;
  bool EstElementAdministrable(const TypeElementBaseUtilisateur& element) const override;
  bool PeutSupprimer(const TypeElementBaseUtilisateur& element) const override;
  IAdmininistrationBaseUtilisateur* InterfaceBase(std::int32_t index) const override;
  std::vector<std::uint32_t> ListerElements(GenreElementUtilisateur genre, std::int32_t index) const override;
  std::vector<std::uint32_t> ListerUtilisateursDuGroupe(std::uint32_t groupe, std::uint32_t profil) const override;
  TypeElementBaseUtilisateur LireElement(GenreElementUtilisateur genre, std::uint32_t numero) const override;
  bool LireElementSuivant(GenreElementUtilisateur genre, TypeElementBaseUtilisateur& element, std::int32_t& position,
                          const std::vector<std::uint32_t>& liste) const override;
  [[nodiscard]] bool ModifierElement(TypeElementBaseUtilisateur& element) override;
  [[nodiscard]] bool CreerElement(TypeElementBaseUtilisateur& element) override;
  [[nodiscard]] bool CreerAffectationEntre(TypeElementBaseUtilisateur& affectation,
                                           const TypeElementBaseUtilisateur& profil,
                                           const TypeElementBaseUtilisateur& utilisateur,
                                           const TypeElementBaseUtilisateur& groupe) override;
  [[nodiscard]] bool SupprimerElement(TypeElementBaseUtilisateur& element) override;
  bool ChercherElement(GenreElementUtilisateur genre, std::string_view texte,
                       TypeElementBaseUtilisateur& element) const override;
  bool GroupeUtiliseSurProfil(std::uint32_t profil, std::uint32_t groupe) const override;
  bool TrouverAffectation(std::uint32_t profil, std::uint32_t groupe, TypeElementBaseUtilisateur& element,
                          std::uint32_t utilisateur) const override;
  TypeElementBaseUtilisateur ElementParDefaut(GenreElementUtilisateur genre) const override;
  bool EstElementProtege(const TypeElementBaseUtilisateur& element) const override;
  bool AMotDePasse(const TypeElementBaseUtilisateur& utilisateur) const override;
  std::string DernierRefus() const override { return Refus; }
  [[nodiscard]] bool DefinirMotDePasse(const TypeElementBaseUtilisateur& utilisateur, std::string_view tape) override;
  [[nodiscard]] bool VerifierMotDePasse(const TypeElementBaseUtilisateur& utilisateur, std::string_view tape) const override;

  // The predefined records of the product: the built-in users and those it recognises ("CE",
  // "SU", "CO"), the level-0 and named default profiles, the server profile "Bidon".
  virtual bool EstUtilisateurPredefini(const TypeUtilisateur& utilisateur) const;
  virtual bool EstGroupePredefini(const TypeGroupeUtilisateurs& groupe) const;

 protected:
  // The record table of a kind (1 to 3); nil when it does not exist.
  virtual void* Table(GenreElementUtilisateur genre) const = 0;
  // The kind's tables by number for the look-ups of the generic walks.
  std::uint32_t ChercherCle(GenreElementUtilisateur genre, std::int32_t index, const void* article) const;
  bool Lire(GenreElementUtilisateur genre, std::uint32_t numero, void* article) const;
  // A change applied (0 creation, 1 modification, 2 deletion) notified to the container's
  // subscribers when the slot is 0 or 4.
  void Notifier(GenreModifUtilisateur modif, GenreElementUtilisateur genre, std::uint32_t numero) const;

  TBasesUtilisateurs& Bases;
  std::int32_t Slot;
  std::unique_ptr<TLoginUtilisateur> LoginAttache;
  std::string Refus;  // the message of the last refused order
};

// The user base of the application (slot 4): its tables in memory, built from the defaults
// (the single-user edition writes no user file). Registered and made active at once.
class TBaseUtilisateurDApplication : public TBaseUtilisateur {
 public:
  explicit TBaseUtilisateurDApplication(TBasesUtilisateurs& conteneur);
  ~TBaseUtilisateurDApplication() override;

  bool EstProtegee() const override { return true; }
  bool EcrituresPermises() const override;
  // This edition keeps its application users in memory only: not administrable.
  bool EstAdministrable() const override { return false; }
  void InitialiserParDefaut();
  void CreerParDefaut(GenreElementUtilisateur genre) override;

  // A change applied to the tables in memory (the rules of every user base: permitted
  // assignments, administrators' flags, idents never handed out twice; with notifier, the
  // subscribers told and the dependent assignments deleted). The record's number, 0 when refused.
  std::uint32_t Appliquer(GenreElementUtilisateur genre, GenreModifUtilisateur modif, std::uint32_t numero,
                          bool identAutomatique, bool notifier, void* article);
  std::uint32_t IdentMax(GenreElementUtilisateur genre) const;
  void DefinirIdentMax(GenreElementUtilisateur genre, std::uint32_t ident);

  std::uint32_t CreerUtilisateur(TypeUtilisateur& article) override;
  std::uint32_t ModifierUtilisateur(TypeUtilisateur& article) override;
  bool SupprimerUtilisateur(std::uint32_t ident) override;
  std::uint32_t CreerGroupe(TypeGroupeUtilisateurs& article) override;
  std::uint32_t ModifierGroupe(TypeGroupeUtilisateurs& article) override;
  bool SupprimerGroupe(std::uint32_t ident) override;
  std::uint32_t CreerAffectation(TypeAffectationUtilisateur& article) override;
  std::uint32_t ModifierAffectation(TypeAffectationUtilisateur& article) override;
  bool SupprimerAffectation(std::uint32_t ident) override;
  [[nodiscard]] bool EcrireHachage(std::uint32_t utilisateur, const std::string& hachage) override;
  [[nodiscard]] std::string Hachage(std::uint32_t utilisateur) const override;

 protected:
  void* Table(GenreElementUtilisateur genre) const override;

 private:
  bool SupprimerAffectationsDe(std::int32_t critere, std::uint32_t numero);
  std::array<void*, 3> Tables{};
  std::array<std::uint32_t, 3> Idents{};
  std::vector<std::pair<std::uint32_t, std::string>> Hachages;  // by user record
};

// The user base of an open base (slots 0 to 3): the base's tables, changed through their orders
// in mode 0; protected while the base exists and its supervisor has a password. Registered
// without activation; tells the base's user kinds the container's server profiles.
class TBaseUtilisateurDeBase : public TBaseUtilisateur {
 public:
  TBaseUtilisateurDeBase(TBasesUtilisateurs& conteneur, std::int32_t index);
  ~TBaseUtilisateurDeBase() override;

  TNetBase* Base() const;
  bool EstProtegee() const override;
  // Outside the system scope the defaults run as orders: they need the rights of the login.
  void CreerParDefaut(GenreElementUtilisateur genre) override;

  std::uint32_t CreerUtilisateur(TypeUtilisateur& article) override;
  std::uint32_t ModifierUtilisateur(TypeUtilisateur& article) override;
  bool SupprimerUtilisateur(std::uint32_t ident) override;
  std::uint32_t CreerGroupe(TypeGroupeUtilisateurs& article) override;
  std::uint32_t ModifierGroupe(TypeGroupeUtilisateurs& article) override;
  bool SupprimerGroupe(std::uint32_t ident) override;
  std::uint32_t CreerAffectation(TypeAffectationUtilisateur& article) override;
  std::uint32_t ModifierAffectation(TypeAffectationUtilisateur& article) override;
  bool SupprimerAffectation(std::uint32_t ident) override;
  [[nodiscard]] bool EcrireHachage(std::uint32_t utilisateur, const std::string& hachage) override;
  [[nodiscard]] std::string Hachage(std::uint32_t utilisateur) const override;

 protected:
  void* Table(GenreElementUtilisateur genre) const override;

 private:
  class TServices;
  std::unique_ptr<TServices> Services;
};

// The container, owned by the application object. It checks the rights of the orders of every
// base of its context while it lives.
class TBasesUtilisateurs : public IControleDroitsOrdres {
 public:
  explicit TBasesUtilisateurs(TContexteApplication& contexte);
  ~TBasesUtilisateurs() override;
  TBasesUtilisateurs(const TBasesUtilisateurs&) = delete;
  TBasesUtilisateurs& operator=(const TBasesUtilisateurs&) = delete;

  TContexteApplication& Contexte() const { return ContexteApplication; }
  // The login that stands for nobody (no code, slot 4, state 6).
  TLoginUtilisateur& LoginDefaut() const { return *Defaut; }
  // The name of the administration usage profile (the translation of
  // "GroupeUtilisateursAdministration", read once).
  const std::string& NomGroupeAdministration() const { return NomAdministration; }

  // Takes the user base into its slot (the former occupant freed), then activates it when asked;
  // whether it is active. Refused (freed, false) for an index above 4.
  bool Inscrire(std::unique_ptr<TBaseUtilisateur> base, bool activer);
  // Frees the occupant of the slot (the activation handed back first).
  void Liberer(std::int32_t index);
  bool EstActive(std::int32_t index) const { return index >= 0 && index <= SlotApplication && index == Active; }
  void Activer(std::int32_t index, bool activer);
  std::int32_t ActiverSiPossible(std::int32_t index);
  std::int32_t SlotActif() const { return Active; }
  // The user base of a slot (above 4: of the active slot); nil when empty.
  TBaseUtilisateur* BaseUtilisateurParIndex(std::int32_t index) const;
  // The login of a slot (above 4: of the active slot); LoginDefaut when the slot has none.
  TLoginUtilisateur& LoginCourant(std::int32_t index) const;
  bool LoginCourantEstSuperviseur() const { return LoginCourant(SlotApplication + 1).EstSuperviseur(); }

  // The server profiles.
  std::uint32_t CreerProfilServeur(std::string_view nom);
  const TypeProfilServeur* ProfilServeurDIdent(std::uint32_t ident) const;
  const TypeProfilServeur* ProfilServeurDeNom(std::string_view nom) const;
  bool SupprimerProfilServeur(std::uint32_t ident);
  const std::vector<TypeProfilServeur>& ProfilsServeur() const { return Profils; }
  // The ident of "Bidon"; 0 when it does not exist.
  std::uint32_t ProfilServeurParDefaut() const;

  // The subscribers: to the active slot, and to the changes of the records (kind, change, record
  // number, slot).
  using TAbonneActivation = std::function<void(std::int32_t slot)>;
  using TAbonneChangement =
      std::function<void(GenreElementUtilisateur genre, GenreModifUtilisateur modif, std::uint32_t numero, std::int32_t slot)>;
  void AbonnerActivation(TAbonneActivation abonne) { AbonnesActivation.push_back(std::move(abonne)); }
  void AbonnerChangements(TAbonneChangement abonne) { AbonnesChangement.push_back(std::move(abonne)); }
  void NotifierChangement(GenreElementUtilisateur genre, GenreModifUtilisateur modif, std::uint32_t numero,
                          std::int32_t slot) const;

  // The rights of the order path: a writing order of a base needs the login of the base's user
  // base connected in state 0 or 1; an order of the user kinds or of passwords needs an
  // administrator of the base (its supervisor, or a login in state 0 whose user has a level-0
  // usage profile on the server profile), but a user changing his own password while his
  // own-change flag is set. A refusal is (the order's module, 8, none), traced with the order's
  // class and the login's code.
  [[nodiscard]] TResultat* Controler(const TRequeteReseau& ordre, TNetBase& base) override;
  // Whether the login of the slot is an administrator of its user base.
  bool EstAdministrateurDe(std::int32_t slot) const;
  // The trace of the refusals (the debugger's output by default).
  void DefinirTrace(std::function<void(std::string_view)> trace) { Trace = std::move(trace); }
  void Tracer(std::string_view texte) const {
    if (Trace) Trace(texte);
  }
  // What the logins ask of the windows and of the application (Logins.h); nil: no window is
  // shown (every question refused) and the application is told nothing.
  void DefinirServicesConnexion(IServicesConnexion* services) { Connexion = services; }
  IServicesConnexion* ServicesConnexion() const { return Connexion; }

 private:
  TContexteApplication& ContexteApplication;
  std::unique_ptr<TLoginUtilisateur> Defaut;
  std::string NomAdministration;
  std::array<std::unique_ptr<TBaseUtilisateur>, NombreSlotsUtilisateurs> Slots;
  std::int32_t Active = -1;
  std::vector<TypeProfilServeur> Profils;
  std::uint32_t IdentMaxProfils = 0;
  std::vector<TAbonneActivation> AbonnesActivation;
  std::vector<TAbonneChangement> AbonnesChangement;
  std::function<void(std::string_view)> Trace;
  IServicesConnexion* Connexion = nullptr;
};

}  // namespace brevanor
