#pragma once
// The rules of the column export dialog without a widget: the kinds it offers and the one it
// chooses from the display, the columns chosen and available with their buttons, the options
// remembered in the caller's bag ("OPTIONS" and one bag per kind with its column order), the
// format, the separators, the period of the kinds that ask for one, the file name proposed, the
// preview and the export run that never changes the base and replaces the file only when it
// succeeded.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "exchange/columns/ExportsRessources.h"

namespace brevanor {

class TProprietes;
class TNetBase;

// What the dialog keeps between its openings: the class of the last kind chosen.
struct TContexteExportColonnes {
  std::string DernierGenre;
};

// The three formats, by the tags of their radio buttons.
enum class TFormatExport : std::uint8_t { DBase = 0, Fixe = 1, Texte = 2 };

class TModeleExportationEnColonnes {
 public:
  // One kind offered: its class name and how it is made with its bag.
  struct TGenre {
    std::string Classe;
    std::function<std::unique_ptr<TExportationEnColonnes>(const TProprietes* sac)> Creer;
  };

  TModeleExportationEnColonnes(TNetBase* base, TServicesExportRessources* services, TContexteExportColonnes& contexte,
                               bool avecEleves);
  ~TModeleExportationEnColonnes();

  // The bag of the caller (not owned; nil: none) and its "OPTIONS".
  void DefinirProprietes(TProprietes* options);

  // ---- Kinds
  const std::vector<TGenre>& Genres() const { return genres_; }
  std::vector<std::string> TitresGenres() const;
  int IndiceGenre(const std::string& classe) const;
  // The kind the dialog opens on for the genre of the current display (0 subjects, 1
  // teachers, 2 classes, 3 students, 4 groups, 5 rooms, 6 courses, another: none): the
  // services kinds for their displays, else the last kind chosen, else the subjects.
  int GenreALOuverture(int genreAffichage) const;
  // Chooses the kind at that index (-1: none). A kind that refuses to export (its message in
  // Refus) is not kept: the last kind chosen comes back. False when refused.
  bool Choisir(int indice, std::string& refus);
  int IndiceCourant() const { return indice_; }
  TExportationEnColonnes* Genre() const { return genre_.get(); }
  bool AvecOption(const char* nom) const;

  // ---- Columns
  std::vector<std::string> Choisies, Disponibles;
  // Rebuilds the available keys from the kind's declared keys that are not chosen.
  void RemplirListesChamps();
  void Ajouter(const std::vector<int>& selection);  // of the available rows, in selection order
  void Retirer(const std::vector<int>& selection);  // of the chosen rows
  void Tous();
  void Aucun();
  // Exchanges the chosen row with the one before (after); the new row of the key.
  int Monter(int ligne);
  int Descendre(int ligne);
  struct TBoutons {
    bool Ajouter = false, Retirer = false, Tous = false, Aucun = false, Monter = false, Descendre = false,
         Exporter = false;
  };
  TBoutons Boutons(const std::vector<int>& disponiblesChoisis, const std::vector<int>& choisiesChoisies) const;

  // ---- Options
  bool AvecEntete = false;
  bool NomsComplets = false;
  std::string Dossier;
  char Separateur = '\t';
  std::string SeparateurRessource = "+";
  TFormatExport Format = TFormatExport::Texte;
  // A separator radio (tag: the character; 0 "other": the first character of autre, "?" when
  // empty); checks the delimited format. The text of the "other" edit back.
  std::string ChoisirSeparateur(char tag, const std::string& autre);
  void ChoisirFormat(TFormatExport format);
  // The class names of the sinks.
  static const char* NomClasseSource(TFormatExport format);
  static TFormatExport FormatDeNomClasse(const std::string& nom);

  // ---- Periods
  // The period rows of the combo, in order.
  std::vector<std::string> LignesPeriodes() const;
  // The row selected for the remembered weeks and period; -1 when none.
  int LignePeriodeSelectionnee() const;
  void ChoisirLignePeriode(int ligne);
  bool AvecPeriodes() const { return !periodes_.empty(); }
  // False, with the message, when the kind needs a period and none is chosen.
  bool VerifierPeriode(std::string& message) const;
  std::uint32_t Periode = 0;
  TypeDomaineHebdomadaire SemainesPeriode;
  int LignePeriode = -1;  // the row chosen in the combo

  // ---- File, preview and export
  // The folder of the current file name, else the remembered folder, else the base's; the
  // kind's file name and ".DBF" or ".TXT".
  std::string ProposerNomFichier(const std::string& courant) const;
  // The preview's lines: the run into memory with the preview's sink, without remembering
  // the order.
  std::vector<std::string> Apercu();
  // The export into the file: when it exists, the question (none: no) must answer yes; the
  // order is remembered in the kind's bag, the folder remembered. The lines written; -1 when
  // nothing was written.
  int Exporter(const std::string& chemin, const std::function<bool(const std::string& question)>& question);
  // The options into "OPTIONS" of the bag (closing with the button).
  void Fermer();

 private:
  void TransmettreOptions();
  TPossede<TSourceExport> CreerSource(platform::TFlux* flux, bool apercu);
  void RemplirPeriodes();

  TNetBase* base_;
  TServicesExportRessources* services_;
  TContexteExportColonnes& contexte_;
  std::vector<TGenre> genres_;
  std::unique_ptr<TExportationEnColonnes> genre_;
  int indice_ = -1;
  TProprietes* options_ = nullptr;
  // The periods of each calendar, in order.
  std::vector<std::vector<std::uint32_t>> periodes_;
  std::uint32_t periodeSouvenue_ = 0;
  TypeDomaineHebdomadaire semainesSouvenues_;
};

}  // namespace brevanor
