#pragma once
// The rules of the users administration window, without a widget: the two-level list of the
// usage profiles of a user base and of the users assigned to each (on the server profile
// "Bidon"), its row table with its three orders, the current row, and what each cell does when
// it is edited, deleted, dragged or painted. Every read and change goes through the user base's
// IAdmininistrationBaseUtilisateur; refusals and questions go through the context's message hook;
// the in-place editors are the form's (IEditeursAdministration).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/users/BasesUtilisateurs.h"
#include "admin/users/MotDePasseSaisi.h"

namespace brevanor {

class TContexteApplication;

// One row of the list.
struct TypeLigneAdministration {
  bool Visible = false;
  bool Deployee = false;  // a usage profile whose users are shown
  bool Nouvelle = false;  // a user row under creation, not stored yet
  std::uint32_t Parent = 0;  // the usage profile's row (its own number for a usage profile)
  std::uint32_t Propre = 0;  // the row's number in the table (0: not in the table)
  TypeElementBaseUtilisateur Element;
};

inline constexpr std::int32_t NiveauLigneAucun = 0x7FFFFFFF;
// 1 for a usage profile, 2 for a user, NiveauLigneAucun otherwise (and for an element not stored,
// unless pourNouvelle).
std::int32_t NiveauLigne(const TypeLigneAdministration& ligne, bool pourNouvelle);

// The row table: numbers from 1 (a freed number is given again first) and its three orders.
class TAffichageBaseUtilisateur {
 public:
  enum Ordre : std::uint8_t { Affichage = 0, ParParent = 1, ParElement = 2 };
  // The number given (0: refused).
  std::uint32_t Inserer(const TypeLigneAdministration& ligne);
  bool Ecrire(std::uint32_t numero, const TypeLigneAdministration& ligne);
  bool Supprimer(std::uint32_t numero);
  void Vider();
  const TypeLigneAdministration* Ligne(std::uint32_t numero) const;
  std::size_t Nombre() const { return Lignes.size(); }
  // The row numbers in that order.
  const std::vector<std::uint32_t>& Index(Ordre ordre) const { return Index_[ordre]; }
  // The number the table gives to the next insertion.
  std::uint32_t NumeroSuivant() const;
  // Display order: visible first; by usage profile (level, then name); the profile before its
  // users; a new user first, then by code.
  bool AvantALAffichage(const TypeLigneAdministration& a, const TypeLigneAdministration& b) const;

 private:
  void Reindexer();
  std::map<std::uint32_t, TypeLigneAdministration> Lignes;
  std::vector<std::uint32_t> Index_[3];
};

// The state of the list: the row table, the current row, the levels, the user base.
class TInfosAffichageBaseUtilisateur {
 public:
  TInfosAffichageBaseUtilisateur(IAdmininistrationBaseUtilisateur& administration, const TypeLigneAdministration& serveur,
                                 std::int32_t nombreNiveaux, std::int32_t niveauCourant);

  // The table rebuilt from the user base: the administrable usage profiles and their users.
  void Remplir();
  // After the row's element was created, changed or deleted (element number 0): the table
  // follows; rebuilt whole when it refused.
  void AppliquerLigne(TypeLigneAdministration& ligne);
  // A new user row under the usage profile's row; its display position (0: refused).
  std::int32_t AjouterLigneNouvelUtilisateur(const TypeLigneAdministration& profil, TypeLigneAdministration& ligne);
  // Expands or collapses the usage profile at that display position; whether it was written.
  bool Basculer(std::int32_t position);
  void SetNiveauCourant(std::int32_t niveau);
  void SetLigneCourante(std::uint32_t numero);
  std::int32_t NombreLignesVisibles() const;
  // 1-based display position (0: not in the table).
  std::int32_t PositionDeLigne(const TypeLigneAdministration& ligne) const;
  bool LigneALaPosition(std::int32_t position, TypeLigneAdministration& ligne) const;
  bool LigneDeElement(const TypeElementBaseUtilisateur& element, TypeLigneAdministration& ligne) const;

  const TAffichageBaseUtilisateur& Table() const { return Lignes; }
  std::uint32_t LigneCourante = 0;
  std::int32_t NiveauCourant = 2, NombreNiveaux = 2;
  IAdmininistrationBaseUtilisateur& Administration;
  TypeLigneAdministration Serveur;

 private:
  void Niveler(TypeLigneAdministration& ligne) const;
  std::uint32_t InsererNumerotee(TypeLigneAdministration& ligne, bool profil);
  TAffichageBaseUtilisateur Lignes;
};

// The columns of the list, by name "00" to "04".
enum class ColonneAdministration : std::uint8_t { Code = 0, Nom = 1, Type = 2, MotDePasse = 3, Verrou = 4 };
inline constexpr int NombreColonnesAdministration = 5;
struct TColonneAdministrationDecl {
  const char* Nom;
  int Largeur;
  const char* Titre;  // a key of the texts
  const char* Aide;   // a key, or nil
};
extern const TColonneAdministrationDecl ColonnesAdministration[NombreColonnesAdministration];

// How an in-place edit ended.
enum class FinEditionAdministration : std::uint8_t { Acceptee, Annulee, Quittee };

// The in-place editors of the form, at a display position (0: the creation row) and column.
class IEditeursAdministration {
 public:
  virtual ~IEditeursAdministration() = default;
  virtual FinEditionAdministration EditerTexte(ColonneAdministration colonne, std::int32_t position, int longueur,
                                               std::string& texte) = 0;
  // Starts empty, shows stars, holds at most 12 characters.
  virtual FinEditionAdministration EditerMotDePasse(std::int32_t position, TMotDePasseSaisi& saisi) = 0;
  // The list edits an existing row on the user's request (not the list's own walk).
  virtual bool EditionDemandee() const { return true; }
};

// What a cell shows.
enum class GenreCouleurAdministration : std::uint8_t { Normale, ModifiableProfil, ModifiableUtilisateur, ModifiableAutre };
enum class ImageCelluleAdministration : std::uint8_t { Aucune, AjoutItem, Verrou };
struct TCelluleAdministration {
  std::string Texte;
  bool Gras = false, Italique = false, Centre = false;
  bool TexteBlanc = false;  // rows that are neither usage profiles nor users
  GenreCouleurAdministration Couleur = GenreCouleurAdministration::Normale;
  ImageCelluleAdministration Image = ImageCelluleAdministration::Aucune;
};
// The ghost colour under the cursor while a user is dragged.
enum class CouleurFantomeAdministration : std::uint8_t { Liste, Rouge, Marine, Vert };

// The frame's rules: a user base administered by a login.
class TModeleAdministrationUtilisateurs {
 public:
  // Raises std::runtime_error "Pas d'interface d'administration" without a user base, "Pas de
  // profil serveur par défaut" without the server profile "Bidon".
  TModeleAdministrationUtilisateurs(IAdmininistrationBaseUtilisateur* administration, const TLoginUtilisateur& login,
                                    TContexteApplication* contexte, IEditeursAdministration& editeurs);

  // The list's options: none when read-only, else creation, deletion, modification and moving.
  bool AvecCreation() const { return !LectureSeule; }

  void Recharger(std::int32_t selection = 0);
  // The current row followed again; selection: the list's one selected position (0: none).
  void Rafraichir(std::int32_t selection);
  void Selection(std::int32_t position);
  void BoutonNiveau(std::int32_t niveau);
  // A click on a cell (the first column expands a collapsed usage profile).
  void Clic(ColonneAdministration colonne, std::int32_t position);
  // The edit of a cell at a display position (0: the creation row).
  void Editer(ColonneAdministration colonne, std::int32_t position);
  void Supprimer();
  bool DemandeAutorisee(bool modification, ColonneAdministration colonne);
  bool RequeteDeplacement();
  CouleurFantomeAdministration CouleurFantome(bool enDeplacement, std::int32_t position) const;
  std::string InfoFantome(bool enDeplacement) const;
  void Deposer(std::int32_t position);

  TCelluleAdministration Cellule(ColonneAdministration colonne, std::int32_t position) const;
  bool CelluleModifiable(const TypeLigneAdministration& ligne, ColonneAdministration colonne) const;

  // What the form shows after each change: the rows shown, the selected position (0: none),
  // whether to bring it into view.
  std::int32_t NombreLignes = 0, PositionSelectionnee = 0;
  bool MontrerSelection = false;

  const bool Superviseur;
  const bool LectureSeule;
  TInfosAffichageBaseUtilisateur Infos;
  TypeLigneAdministration ProfilCourant, UtilisateurCourant;

 private:
  void Dire(const std::string& texte) const;
  // The base's message of the change it refused, when it gave one.
  void Refuse() const;
  bool Demander(const std::string& texte) const;
  bool UtilisateurEstCourant() const { return UtilisateurCourant.Propre != 0; }
  bool ProfilEstCourant() const { return ProfilCourant.Propre != 0; }
  void EditerCode(std::int32_t position);
  void EditerNom(std::int32_t position);
  void EditerType();
  void EditerMotDePasse(std::int32_t position);
  void EditerVerrou();
  void Appliquer(TypeLigneAdministration& ligne);
  // The row's element changed in the user base (a refusal shows the base's message and the row
  // takes the stored element back), then the row applied.
  void ModifierEtAppliquer(TypeLigneAdministration& ligne);
  TypeLigneAdministration LigneCourante() const;

  IAdmininistrationBaseUtilisateur& Administration;
  TContexteApplication* Contexte;
  IEditeursAdministration& Editeurs;
};

}  // namespace brevanor
