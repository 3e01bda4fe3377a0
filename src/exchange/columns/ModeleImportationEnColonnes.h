#pragma once
// The rules of the column import dialog without a widget: the kinds it offers and the one it
// opens on for the current display, the source (a file opened read-only or the clipboard's
// text), the settings kept in the caller's bag ("OPTIONS"), the correspondence of each kind
// read from and saved under its class name, the preview it hands to its frame, and the import
// run: the mandatory fields checked first, the gauge driven, the automatic tasks suspended, the
// whole run in one base transaction (a cancellation or a failure that ends it leaves nothing),
// the closing report shown once the run is committed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/columns/ImportationEnColonnes.h"
#include "exchange/columns/OptionsImportationEnColonnes.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TNetBase;
class TCiblesImportBase;
class TCoursImportBase;
class TSourceImportTxt;
class TProprietes;
class TCiblesImportDialogue;

// A preview of the dialog: it shows that import of that source with that correspondence; it
// keeps the three objects (none owned) until the next call, and changes the correspondence in
// place when the user gives a column its field.
struct IImportationEnColonnesVisualisables {
  virtual ~IImportationEnColonnesVisualisables() = default;
  virtual void Visualiser(TSourceImportTxt* source, TCorrespondanceImport* correspondance,
                          TImportationEnColonnes* import) = 0;
};

// What the dialog asks of the program; each answer has the default of a program without it.
struct IApplicationImportationColonnes {
  virtual ~IApplicationImportationColonnes() = default;
  // The genre of the current display: 2 teachers, 3 classes, 4 students, 6 rooms, 7 courses,
  // 8 MEF; any other the subjects.
  virtual std::int32_t GenreAffichageCourant() { return 0; }
  // The MEF switch of the feature settings.
  virtual bool PrevisionServices() { return false; }
  // A switch of the feature settings by its name ("GestionCoEnseignement"): the kinds offer
  // the fields that depend on it only when it is on.
  virtual bool FonctionnaliteActive(std::string_view) { return false; }
  // The folder of the program's default data path.
  virtual std::string DossierDonneesParDefaut() { return {}; }
  // The clipboard's text.
  virtual std::string TextePressePapiers() { return {}; }
  // The open-file dialog (filter, default extension, title, starting folder): the path chosen;
  // false when cancelled.
  virtual bool ChoisirFichier(const std::string& /*filtre*/, const std::string& /*extension*/,
                              const std::string& /*titre*/, const std::string& /*dossier*/, std::string& /*fichier*/) {
    return false;
  }
  // Whether a modification of the base may start (false for a base opened for consultation).
  virtual bool AutoriserModification() { return true; }
  // The application's automatic tasks suspended (true) or resumed (false), counted.
  virtual void SuspendreTachesAutomatiques(bool) {}
  // The waiting window with its gauge, whose progress the run drives (none: no gauge); closed.
  virtual IProgressionEchange* OuvrirJauge() { return nullptr; }
  virtual void FermerJauge() {}
  // The displays refreshed after an import.
  virtual void ActualiserAffichages() {}
};

// How a press of the import button ended.
enum class TFinImportColonnes : std::uint8_t {
  Importe,    // committed (some lines may have been refused, the report said which)
  Refuse,     // refused before anything ran: no kind, no file, a mandatory field without column, a read-only base
  Annule,     // rolled back whole: a cancellation or a failure that ended the run
};

class TModeleImportationEnColonnes {
 public:
  // One kind offered: its class name and how it is made.
  struct TGenre {
    const char* Classe;
    std::unique_ptr<TImportationEnColonnes> (*Creer)(ICiblesImport* cibles, TCoursImportBase* cours);
  };
  // The lines the preview shows unless all are asked for.
  static constexpr int LignesApercu = 10;

  // The base and the application are not owned; the base must stay open while the model is.
  TModeleImportationEnColonnes(TNetBase* base, IApplicationImportationColonnes& application);
  ~TModeleImportationEnColonnes();

  // The targets of the runs over the base (the program sets its switches and questions there).
  TCiblesImportBase& Cibles();

  // ---- Opening
  // The caller's bag (not owned; nil: nothing read or saved): its "OPTIONS", the label of the
  // file, then the kind of the current display chosen.
  void LireOptions(TProprietes* options);
  // The clipboard's text, trimmed, as the source; false when it is empty.
  bool PrendrePressePapiers();
  // The open-file dialog, then the file opened read-only as the source (the label and the
  // folder follow it); false when cancelled or when the file cannot be opened (said).
  bool ChoisirFichier();
  // The dialog shown: the source read and the preview given.
  void Montrer();

  // ---- Kinds
  const std::vector<TGenre>& Genres() const { return genres_; }
  std::vector<std::string> TitresGenres() const;
  int IndiceGenre(std::string_view classe) const;
  // The kind at that index (-1: none), its correspondence read from its node or proposed by it.
  void ChoisirGenre(int indice);
  int IndiceCourant() const { return indice_; }
  TImportationEnColonnes* Import() const { return import_.get(); }

  // ---- Settings
  void ChoisirSeparateur(char separateur);
  void ChoisirLignesIgnorees(std::int32_t lignes);
  void ChoisirAvecEntete(bool avecEntete);
  void ChoisirToutVisualiser(bool tout);
  // The browse button: another file (kept when cancelled), then the source read again.
  void Parcourir();
  // The separator of several resources: an empty text does nothing; a refused one is said and
  // false (the former kept).
  bool ChoisirSeparateurRessource(const std::string& texte);
  // "Par défaut": the kind's saved correspondence forgotten, the kind chosen again.
  void ParDefaut();

  // ---- Preview
  // Reads the source again (recreer: a new source and the correspondence of its columns;
  // otherwise only the lines skipped) and gives the preview.
  void InitSource(bool recreer);
  TSourceImportTxt* Source() const { return source_.get(); }
  TCorrespondanceImport* CorrespondanceSource() const { return correspondanceSource_.get(); }
  TCorrespondanceImport* CorrespondanceImport() const { return correspondanceImport_.get(); }
  // The preview that shows the source (not owned), and what replaces it when the kind asks for
  // another class of preview: given the class, it answers the new preview.
  IImportationEnColonnesVisualisables* Visualisation = nullptr;
  std::function<IImportationEnColonnesVisualisables*(const std::string& classe)> ChangerVisualisation;
  const std::string& ClasseVisualisation() const { return classeVisualisation_; }

  // ---- Runs
  TFinImportColonnes Importer();
  // The settings into "OPTIONS" of the bag (the kinds' nodes left as they are).
  void Fermer();

  TOptionsImportationEnColonnes Reglages;
  bool ToutVisualiser = false;
  bool Visible = false;
  // What the file label shows: the file, else the folder.
  std::string LibelleFichier;

 private:
  void AfficherMessage(const std::string& texte) const;
  void EnregistrerCorrespondance();
  void Proposer();
  TFinImportColonnes Executer();

  TNetBase* base_;
  IApplicationImportationColonnes& application_;
  std::unique_ptr<TCiblesImportDialogue> cibles_;
  std::unique_ptr<TCoursImportBase> cours_;
  std::vector<TGenre> genres_;
  TProprietes* options_ = nullptr;
  int indice_ = -1;
  bool proposer_ = false;  // the kind had no saved correspondence and has not proposed its own yet
  std::unique_ptr<TImportationEnColonnes> import_;
  std::unique_ptr<platform::TFlux> flux_;
  std::unique_ptr<TCorrespondanceImport> correspondanceSource_;
  std::unique_ptr<TCorrespondanceImport> correspondanceImport_;
  std::unique_ptr<TSourceImportTxt> source_;
  // Why the source's first line named no column (empty when it did).
  std::string erreurColonnes_;
  std::string classeVisualisation_;
};

}  // namespace brevanor
