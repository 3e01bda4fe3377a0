#pragma once
// The AHE hours editor without its window: the reference-list editor's kinds 5 (AHE of genre 0)
// and 6 (genre 1), whose rows are the AHE of the genre and whose last cell is the hours the
// concerned teachers hold of each (the current teacher, or the teachers behind the selected
// elements of the current display). It holds the rows (held AHE first, then by position in the
// AHE table's index 3), the creation buffer (short label, long label, genre; the hours cell
// creates), and runs what the window forwards: cells, edits, hours given to every concerned
// teacher in one base transaction, deletion, the STS filter and the type-ahead search. In
// consultation nothing is created, edited or deleted.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/Duree.h"
#include "model/administration/HeuresAHE.h"
#include "ui/lists/models/EditeurListeEdition.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TContexteModificationsListes;

// The STS filter switch of kind 5, kept from one opening to the next (off at start). The
// parameters context fills it from the settings store; without one installed the switch is
// kept in the application context.
class IFiltreAHESTS {
 public:
  virtual ~IFiltreAHESTS() = default;
  virtual bool FiltreSTS() const = 0;
  virtual void DefinirFiltreSTS(bool actif) = 0;
};
IFiltreAHESTS& FiltreAHESTS(TContexteApplication& contexte);
// Not owned; nullptr puts the context's own switch back.
void InstallerFiltreAHESTS(TContexteApplication& contexte, IFiltreAHESTS* filtre);

// The columns of the editor.
enum class TColonneAHE : std::uint8_t { STS, Code, Libelle, LibelleLong, Heures };

struct TDescriptionColonneAHE {
  TColonneAHE Colonne;
  const char* Nom;
  const char* Titre;  // translation key; nil: none
  std::int32_t Largeur;
  std::uint32_t Maximum;
};

// Who the hours are given to.
struct TProfesseursAHE {
  bool ModeProfesseur = false;
  std::uint32_t NombreSelectionnes = 0;  // elements selected in the current display
  std::vector<std::uint32_t> Professeurs;
};
// The concerned teachers outside the teacher mode: the teacher table's current teacher.
TProfesseursAHE ProfesseurCourantAHE(TNetBase* base);
// The teacher mode: the teachers behind the elements selected in the current display, each
// once, in the selection's order (the first one made the teacher table's current teacher).
TProfesseursAHE ProfesseursSelectionnesAHE(TContexteModificationsListes& k);
// The window's title: the genre's key, a space and the current teacher's name when fewer than
// two elements are selected; otherwise the genre's "several teachers" key.
std::string TitreEditeurAHE(TNetBase* base, TypeListeEdition genre, const TProfesseursAHE& professeurs);

struct TLigneAHE {
  std::uint32_t AHE = 0;
  bool Tenue = false;          // held by a concerned teacher
  std::uint32_t Position = 0;  // in index 3
};

class TEditeurHeuresAHE {
 public:
  // genre: AHEGenreE or AHEGenreA. The rows are filled at once.
  TEditeurHeuresAHE(TNetBase* base, TypeListeEdition genre, TProfesseursAHE professeurs, bool consultation);

  TNetBase* const Base;
  const TypeListeEdition Genre;
  const TProfesseursAHE Professeurs;
  const bool Consultation;
  // The confirmation preference: the question before hours given to several teachers.
  bool AfficherConfirmations = true;
  std::function<void()> Bip;
  std::function<void()> SignalerModification;

  std::uint8_t GenreAHE() const { return Genre == TypeListeEdition::AHEGenreA ? 1 : 0; }
  // The base was built from STSWEB: kind 5 shows the STS column, the filter and the totals by origin.
  bool BaseSTS() const { return Sts; }
  bool AvecFiltre() const { return Genre == TypeListeEdition::AHEGenreE && Sts; }
  bool FiltreActif() const;
  void BasculerFiltre();

  // ---- Columns and layout
  const std::vector<TDescriptionColonneAHE>& Colonnes() const { return ColonnesVues; }
  std::int32_t IndiceColonne(TColonneAHE c) const;  // -1: not shown
  bool AvecCreation() const { return !Consultation && !FiltreActif(); }
  std::int32_t LignesFixes() const { return AvecCreation() ? 2 : 1; }
  std::int32_t LignesVisibles() const;
  std::int32_t HauteurListe() const;
  // The totals list: outside the teacher mode or with one element selected.
  bool AvecTotaux() const { return !Professeurs.ModeProfesseur || Professeurs.NombreSelectionnes == 1; }

  // ---- Rows (counted from 1)
  void Remplir();
  std::uint32_t NombreLignes() const { return static_cast<std::uint32_t>(Lignes.size()); }
  std::uint32_t AHEDeLigne(std::uint32_t ligne) const;
  std::uint32_t LigneDeAHE(std::uint32_t ahe) const;  // 0: not listed
  void Selectionner(std::uint32_t ligne);
  std::uint32_t AHESelectionnee() const { return Selection; }

  // ---- Cells
  std::string Texte(TColonneAHE colonne, std::uint32_t ligne) const;
  bool EstTenue(std::uint32_t ligne) const;   // bold
  bool EstRouge(std::uint32_t ligne) const;   // the undetermined AHE
  bool DepuisGEP(std::uint32_t ligne) const;  // painted on the list's background
  // The creation row's labels while creating (empty otherwise: the row shows "Nouveau").
  bool CreationEnCours() const { return EnCreation; }
  const TypeAHE& TamponCreation() const { return Tampon; }
  // The totals of the current teacher: of the list's genre; of genre 0 from GEP and local.
  TDuree TotalGenre() const;
  TDuree TotalGEP() const;
  TDuree TotalLocal() const;

  // ---- Editing (ligne 0: the creation row)
  TEditionListe OuvrirEdition(TColonneAHE colonne, std::uint32_t ligne);
  TSuiteEditionListe ValiderEdition(TColonneAHE colonne, std::uint32_t ligne, std::string texte, bool annulee);
  // The hours cell: the duration the entry starts from, its bounds, and the validated duration.
  TDuree DureeDepart(std::uint32_t ligne) const;
  static TDuree DureeMinimum() { return TDuree(-10.0 / 24.0); }
  static TDuree DureeMaximum() { return TDuree(99.0 / 24.0); }
  bool ValiderHeures(std::uint32_t ligne, TDuree duree);
  // Ends an edit that did not go on to the next cell.
  void AbandonnerCreation();

  // ---- Deletion of the row's AHE: true when it went.
  bool Supprimer(std::uint32_t ligne);
  // ---- Type-ahead on the short label within the genre: the first row that starts with the
  // text, the last row when none does.
  std::uint32_t Rechercher(const std::string& texte) const;

 private:
  bool Tenue(std::uint32_t ahe) const;
  // Each concerned teacher's duration of the AHE (0 when not held) and whether he holds it.
  std::vector<std::pair<bool, double>> DureesProfesseurs(std::uint32_t ahe) const;
  bool AffecterDuree(std::uint32_t professeur, std::uint32_t ahe, double duree);
  void RefuserModification();
  bool RefuserSiGEP(std::uint32_t ahe, const char* titre);
  void Signaler();
  std::uint32_t ProfesseurCourant() const;

  bool Sts = false;
  std::vector<TDescriptionColonneAHE> ColonnesVues;
  std::vector<TLigneAHE> Lignes;
  std::uint32_t Selection = 0;
  TypeAHE Tampon;
  bool EnCreation = false;
};

}  // namespace brevanor
