#pragma once
// The window of the published timetables without a widget: for each kind folder of the HTML
// publication (teachers, classes, rooms, students, council sessions) the table of its published
// grids read from the names of its descriptions (a grid whose resource is gone is not listed, a
// period grid whose period is gone is deleted), which of them are modified since they were
// published, the counters, the two filters that never both end unchecked, the sorted rows, the
// selection kept by file across refreshes, and the operations: republish the modified grids of
// the selection or of every kind, delete the selected grids (their files, their publication
// dates set back in one transaction, the kind folder when it ends empty), open the kind's page
// and the publication preferences. What it draws and asks of the program is
// IApplicationPublicationHTML; the window's form shows it and forwards the clicks.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "print/timetables/PublicationHTML.h"

namespace brevanor {

class IProgressionImpression;
class TContexteApplication;
class TNetBase;

// A published grid of a kind folder, as the window lists it.
struct TFichierPublie {
  TCodeGrillePubliee Code;    // what its name says
  std::int32_t Dossier = 0;   // its kind folder
  std::string Nom;            // the description's name without ".xml": the grid code
  std::uint32_t Ressource = 0;  // the record's number (a council session: its ident)
  std::uint32_t Periode = 0;    // the period's number (year and period grids)
  std::string NomRessource;
  std::string NomPeriode;       // the period's name, or the text of a week-by-week grid
  double DateDebut = 0, DateFin = 0;  // the first and last days its weeks cover
  double DateFichier = 0;             // the description's last write
  bool Modifie = false;
};

// What the window asks of the program: a grid published again from its description (as the
// publication target does: it raises EExceptionImpressionAnnoncee for a write that fails,
// EErreurDescriptionPublication for a description that does not read), the waiting window, the
// browser, the preferences, and the last change of the councils of a session.
class IApplicationPublicationHTML {
 public:
  virtual ~IApplicationPublicationHTML() = default;
  virtual void RepublierGrille(const TCodeGrillePubliee& code, const std::string& texte) = 0;
  // The waiting window with its text and the number of steps; none: the work runs without one.
  virtual IProgressionImpression* OuvrirPatience(const std::string& texte, std::uint32_t maximum) = 0;
  virtual void FermerPatience() = 0;
  // The kind's page opened in the browser (never through a shell).
  virtual void OuvrirPage(const std::string& chemin) = 0;
  // The user preferences opened on their HTML page ("PREF", "HTML").
  virtual void ModifierPreferences() = 0;
  // The last change of a council of the session (0: none known).
  virtual double DerniereModificationConseils(std::uint32_t session) const {
    return (void)session, 0.0;
  }
};

// The table of a kind folder's published grids, in the order of their names. A grid whose
// resource no longer exists is left out (its files stay); a period grid whose period no longer
// exists is deleted with its pictures. Modified: a year, period or week grid whose resource (or
// a resource tied to it) changed on one of its weeks after that week's publication; a council
// grid whose session's councils changed after its description was written.
std::vector<TFichierPublie> ConstruireTableFichiers(TNetBase* base, const TDossierPublication& site,
                                                    const INomsPublication& noms,
                                                    const IApplicationPublicationHTML& application,
                                                    std::int32_t dossier);

// The tabs in page order and their kind folders: teachers 0, classes 1, students 3, rooms 2,
// council sessions 4.
inline constexpr std::array<std::int32_t, NombreDossiersGenre> DossiersOnglets = {0, 1, 3, 2, 4};
inline constexpr std::int32_t DossierSessions = 4;

struct TCompteursPublication {
  std::int32_t Modifies = 0, AJour = 0, Total = 0;
};

// The list's columns: name, width, header key ("" the resource string of the names).
struct TColonnePublication {
  const char* Nom;
  std::int32_t Largeur;
  const char* CleTitre;
};

class TModelePublicationHTML {
 public:
  TModelePublicationHTML(TNetBase* base, TDossierPublication site, const INomsPublication& noms,
                         IApplicationPublicationHTML& application);

  // The opening: both filters on, every kind folder read and counted, then the kind folder of
  // the current display shown with the default sort.
  void Creer(std::int32_t dossierInitial);
  // A tab chosen: its kind folder shown, the selection emptied.
  void ChangerDossier(std::int32_t dossier);
  // The current kind folder read again, counted and filled.
  void Actualiser();
  // The filters: the selection kept; both never end unchecked.
  void BasculerModifies();
  void BasculerAJour();
  // The rows selected in the list (from 0).
  void ChangerSelection(const std::vector<std::size_t>& lignes);
  // The two sort columns; the selection kept.
  void Trier(const std::string& colonne1, const std::string& colonne2);
  // Republishes the modified grids of the selection; of every kind folder.
  void GenererSelection();
  void MettreAJourTout();
  // Deletes the selected grids after the user's confirmation.
  void SupprimerSelection();
  void Visualiser();
  void ModifierRepertoire();

  // The state the form shows.
  std::int32_t Dossier = 0;
  bool ModifiesVisibles = true, AJourVisibles = true;
  bool ElevesGeres = true;  // the students' tab is shown
  std::array<TCompteursPublication, NombreDossiersGenre> Compteurs{};
  std::array<std::vector<TFichierPublie>, NombreDossiersGenre> Fichiers;
  std::string ColonneTri1 = "DateG", ColonneTri2 = "Nom";
  std::vector<std::size_t> Lignes;     // the rows: indexes into the current folder's files
  std::set<std::string> Selection;     // the names of the files selected
  bool SupprimerActif = false, GenererSelectionActif = false, MajTousActif = false, VisualiserActif = false;

  std::string TitreListe() const;
  std::string TexteModifies() const;
  std::string TexteAJour() const;
  // The columns of the current kind folder (no period column on the sessions' tab).
  std::vector<TColonnePublication> Colonnes() const;
  const TFichierPublie& Ligne(std::size_t ligne) const { return Fichiers[static_cast<std::size_t>(Dossier)][Lignes.at(ligne)]; }
  std::string TexteCellule(std::size_t ligne, std::string_view colonne) const;
  // The rows of the selected files, from 0, in row order.
  std::vector<std::size_t> LignesSelectionnees() const;
  // The files republished by the last update (names), for the tests and the trace.
  std::vector<std::string> Republies;

  TDossierPublication& Site() { return site_; }

 private:
  void Compter(std::int32_t dossier);
  void LireDossier(std::int32_t dossier);
  void LireTousLesDossiers();
  void Remplir();
  void MettreAJourBoutons();
  void Republier(const std::vector<TFichierPublie>& fichiers);
  void RepublierDossierGenre(std::int32_t dossier);

  TNetBase* base_;
  TDossierPublication site_;
  const INomsPublication& noms_;
  IApplicationPublicationHTML& application_;
};

}  // namespace brevanor
