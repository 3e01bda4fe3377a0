#pragma once
// The backup and archiving page of the parameters window without a window: the parameters of
// the automatic save and of the automatic archiving as the page shows them (the period list
// and its mapping to saves a day for the page's variant, the destination file or folder, the
// archive moments, time, folder and count, what is enabled), and its actions, each a copy of
// the task's record with one field changed given back to the task's setter. A folder is kept
// only when it is an existing folder this user may write, named by its canonical path, and
// that path fits the record's 255 characters; otherwise the refusal is shown and the stored
// folder stays. The shortening of a path to the width of its label is here too.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

// The variants of the page: the base (no period list), the single-user page, the
// client-server page and its client form (folders shown, not chosen).
enum class TVariantePageSauvegarde : std::uint8_t { Base, MonoPoste, ClientServeur, Client };

// One item of the period list: its key, the period it stands for (minutes for the single-user
// page, hours otherwise) and the saves a day it stores.
struct TPeriodeSauvegarde {
  const char* Cle;
  std::int32_t Periode;
  std::int32_t SauvegardesParJour;
};
// The items of a variant (none for the base).
[[nodiscard]] std::span<const TPeriodeSauvegarde> PeriodesSauvegarde(TVariantePageSauvegarde variante);
// The item of the task's period (minutes for the single-user page, hours otherwise): the
// item of that period, else the single-user page's last and the others' first; 0 for the base.
[[nodiscard]] std::int32_t IndexPeriodeSauvegarde(TVariantePageSauvegarde variante, std::int32_t periode);
// The saves a day of an item; 0 for the base or an index outside the list.
[[nodiscard]] std::int32_t SauvegardesParJourDeIndex(TVariantePageSauvegarde variante, std::int32_t index);

// The fields of the save task's record that the page edits (the task keeps the others).
struct TReglagesSauvegardePage {
  bool Active = false;
  std::int32_t SauvegardesParJour = 24;
  std::string Repertoire;
  bool operator==(const TReglagesSauvegardePage&) const = default;
};
// The moments of the archiving (bits of Moments).
enum : std::uint8_t { MomentArchivageOuverture = 1, MomentArchivageQuotidien = 2, MomentArchivagePremiereOuverture = 4 };
struct TReglagesArchivagePage {
  bool Active = false;
  std::uint8_t Moments = MomentArchivageQuotidien;
  std::int32_t HeureArchivage = 780;  // minutes after midnight
  std::string Repertoire;
  std::int32_t NombreArchives = 15;
  bool operator==(const TReglagesArchivagePage&) const = default;
};
inline constexpr std::int32_t HeureArchivageMax = 1439;
inline constexpr std::int32_t NombreArchivesMin = 1, NombreArchivesMax = 30;
// The longest folder the records hold, in their 8-bit form.
inline constexpr std::size_t LongueurMaxRepertoireSauvegarde = 255;

// What the page asks of the application: its two tasks, the folder dialog and the message.
class ITachesPageSauvegarde {
 public:
  virtual ~ITachesPageSauvegarde() = default;
  [[nodiscard]] virtual bool SauvegardeExiste() = 0;
  [[nodiscard]] virtual TReglagesSauvegardePage Sauvegarde() = 0;
  // The task's setter with the whole record (its other fields as the task holds them).
  virtual void ModifierSauvegarde(const TReglagesSauvegardePage& reglages) = 0;
  // The save task's period, in minutes and in hours.
  [[nodiscard]] virtual std::int32_t PeriodeMinutes() = 0;
  [[nodiscard]] virtual std::int32_t PeriodeHeures() = 0;
  // The file the single-user automatic save writes.
  [[nodiscard]] virtual std::string FichierSauvegarde() = 0;
  [[nodiscard]] virtual bool ArchivageExiste() = 0;
  [[nodiscard]] virtual TReglagesArchivagePage Archivage() = 0;
  virtual void ModifierArchivage(const TReglagesArchivagePage& reglages) = 0;
  // The folder dialog opened on a folder, titled and with its button's caption; false when
  // cancelled.
  [[nodiscard]] virtual bool ChoisirRepertoire(std::string& dossier, const std::string& titre,
                                               const std::string& bouton) = 0;
  // A refusal shown with an OK button, the refused object as its title.
  virtual void Refuser(const std::string& titre, const std::string& texte) = 0;
};

// Why a chosen folder is refused.
enum class TRefusRepertoire : std::uint8_t { Aucun, Inaccessible, TropLong, Caracteres };
// The chosen folder checked: it exists, is a folder, and this user may write into it and
// enter it; canonique := its canonical path (no trailing separator), which must fit the
// record in its 8-bit form and come back from it unchanged.
[[nodiscard]] TRefusRepertoire VerifierRepertoireSauvegarde(const std::string& choisi, std::string& canonique);
// The message key of a refusal (empty for none).
[[nodiscard]] const char* CleRefusRepertoire(TRefusRepertoire refus);

// The width of a text in the label's font.
class IMesureTexteArchivage {
 public:
  virtual ~IMesureTexteArchivage() = default;
  [[nodiscard]] virtual int Largeur(std::string_view utf8) = 0;
};
// A path shortened to a label's width. First the usual minimising: the first folder and the
// name kept, the folders between them replaced by "…" from the first one on, then the first
// folder dropped ("…/name"). When the result still holds the first folder, it is used.
// Otherwise the prefix is the first folder and "/" when it holds the name, else the first
// folder and "/…/"; with M half the length of the minimised text, for I from 4 by 2 while I
// is at most the length less 5, the candidate is the prefix, the first M - I/2 characters,
// "…" and the characters from M + I/2 on; the first candidate narrower than the width is
// used, else the last one tried. Lengths count characters, not bytes.
[[nodiscard]] std::string RaccourcirChemin(const std::string& chemin, int largeur, IMesureTexteArchivage& mesure);

class TPageSauvegardeArchivage {
 public:
  // The tasks are not owned; consultation: the base is read-only.
  TPageSauvegardeArchivage(ITachesPageSauvegarde& taches, TVariantePageSauvegarde variante, bool consultation);

  // The page made: the building flag held while both parts are read.
  void Creation();
  // Each part read from its task (nothing when the task does not exist).
  void ActualiserSauvegarde();
  void ActualiserArchivage();

  const TVariantePageSauvegarde Variante;
  const bool Consultation;
  bool EnConstruction = false;

  // ---- The save part.
  bool SauvegardePresente = false;
  bool SauvegardeCochee = false;
  bool SauvegardeActive = false;  // the list, the destination panels and labels
  std::vector<std::string> ClesPeriodes;
  std::int32_t IndexPeriode = 0;
  std::string FichierDestination;    // the single-user page
  std::string RepertoireSauvegarde;  // the client-server pages
  [[nodiscard]] bool PanneauMonoPoste() const { return Variante == TVariantePageSauvegarde::MonoPoste; }
  [[nodiscard]] bool BoutonsParcourir() const { return Variante != TVariantePageSauvegarde::Client; }

  // ---- The archiving part.
  bool ArchivagePresent = false;
  bool ArchivageCoche = false;
  bool ArchivageActif = false;  // the moment boxes, the folder, its button and the count
  bool MomentOuverture = false, MomentQuotidien = false, MomentPremiereOuverture = false;
  bool HeureActive = false;  // the time panel: active and daily
  std::int32_t HeureArchivage = 0;
  std::string RepertoireArchivage;
  std::int32_t NombreArchives = 0;

  // ---- The save's actions.
  void CocherSauvegarde(bool coche);
  void ChoisirPeriode(std::int32_t index);
  void ParcourirSauvegarde();
  // ---- The archiving's actions (the first three ignored while building).
  void CocherArchivage(bool coche);
  void CocherMoment(std::uint8_t moment, bool coche);
  void ParcourirArchivage();
  // A typed time (0 to 1439) or count (1 to 30): taken when it differs; false when refused.
  bool SaisirHeureArchivage(std::int32_t minutes);
  bool SaisirNombreArchives(std::int32_t nombre);

 private:
  // The folder dialog on the folder; the chosen folder checked; true and dossier := it when it
  // is kept and differs.
  bool ParcourirRepertoire(std::string& dossier);
  void ModifierSauvegarde(const TReglagesSauvegardePage& reglages);
  void ModifierArchivage(const TReglagesArchivagePage& reglages);
  ITachesPageSauvegarde& Taches;
};

}  // namespace brevanor
