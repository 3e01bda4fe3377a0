#pragma once
// The timetable print dialog without a window: its mode (week by week, HTML publication), the
// print kind of its grids from the display's genre, its targets and the print button's caption,
// the window caption and the period label, the e-mail defaults and the tags offered per
// recipient kind, the saved properties (each key read on its own), and the run: the recipients,
// the run's form of the options for the time of the run, the target's run, and the recording of
// the grids printed or published only after a run that answered true.
#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/timetables/EmailEmploi.h"

namespace brevanor {

class ISourcesRessourcesImp;
class TNetBase;
class TTableRessourcesImp;

class TCadreOptionsEmploi;
class TProprietes;

// A period of the base as the period label sees it.
struct TPeriodeFicheEmploi {
  std::string Nom;
  TypeDomaineHebdomadaire Semaines;
};

// What a run does, given by the dialog (devices and windows) or by a test.
struct TActionsRunFicheEmploi {
  // The recipients dialog shown modally: false when it was not closed with OK.
  std::function<bool()> ChoisirDestinataires;
  // The resources chosen handed to the grid source.
  std::function<void()> ListerRessources;
  // The target's run (or the preview: whether it printed).
  std::function<bool()> Executer;
  // Records the grids for the publication genres (bit 0 printed, 1 published, 2 week by week).
  std::function<bool(std::uint8_t genres)> Memoriser;
  // The report's print-exception handler: true when it took the exception.
  std::function<bool(std::exception_ptr)> ExceptionGeree;
  // The waiting text shown during the run.
  std::function<void(const std::string&)> Patience;
  // A message box with an OK button.
  std::function<void(const std::string&)> Message;
};

enum class TIssueRunFicheEmploi : std::uint8_t { DomaineVide, Annule, Echec, Reussi };

class TModeleFicheImpressionEmploi {
 public:
  static constexpr const char* MessageDomaineVide = "Sélectionnez un domaine d'impression !";

  // ---- Given by the opener
  std::uint8_t Genre = 2;  // 2 teachers, 3 classes, 4 students, 5 groups, 6 rooms, 7 course display
  // For the course display: the print kind of the resource it shows and its name.
  std::uint8_t GenreImpAffiche = 0;
  std::string NomRessourceAffichee;
  bool ParSemaine = false;       // "ZOKACTUALISE"
  bool PublicationHTML = false;  // "PUBLIHTML"
  std::vector<TPeriodeFicheEmploi> Periodes;  // the base's periods, the whole year included
  TypeDomaineHebdomadaire SemainesAnnee = TypeDomaineHebdomadaire::AnneeEntiere();
  // The dates of a run of weeks, "du ... au ..." from the first worked day to the last.
  std::function<std::string(const TypeDomaineHebdomadaire&)> TexteDates;

  // ---- Working state
  TypeDomaineHebdomadaire Semaines;
  std::int32_t NumeroOnglet = 0;
  std::uint8_t ChoixDonnees = 2;  // 0 selection, 1 extraction, 2 all
  std::uint8_t Cible = 1;

  // ---- What the mode and the kind give
  // The print kind of the grids (TypeGenreRessourceGrilleImp).
  std::uint8_t GenreImp() const;
  // The text that refuses the dialog at its creation, shown by the opener instead of it: the
  // course display (kind 7) without a resource, another kind without any resource in the whole
  // list; empty when there is something to print.
  std::string TexteRefus(ISourcesRessourcesImp& sources) const;
  // The tags (bits of TBaliseImp) the e-mail header may insert, by recipient kind (none for
  // the staff).
  std::array<std::uint8_t, NombreGenresDestinataireImp> BalisesEmail() const;
  // False in publication; true for teachers, groups, classes (and parts) and students.
  bool AvecEmail() const;
  // Whether the target exists: 1, 2 and 3 outside publication (2 only with e-mail), 4 in it.
  bool ACible(std::uint8_t numero) const;
  std::vector<std::uint8_t> Cibles() const;
  std::uint8_t CibleParDefaut() const { return PublicationHTML ? 4 : 1; }
  // The print button's caption key by target.
  static std::string CleBoutonImprimer(std::uint8_t cible);
  // The course display's saved settings: "ZOKProfesseur", "ZOKGroupe", "ZOKClasse" (classes and
  // parts), "ZOKSalle"; empty for another kind.
  std::string NomProprietesAffichageCours() const;
  // The content frame's flags.
  std::uint32_t DrapeauxContenu() const;
  // The publication genre of the publication target: 2 week by week, else 1.
  std::uint8_t GenrePublication() const { return ParSemaine ? 2 : 1; }
  // The waiting text's key for the run.
  std::string CleTextePatience(bool apercu) const;

  // ---- Captions
  // The page preview's day labels: the short names of the worked days from the first to the
  // last useful day of the grid (day numbers among the worked days).
  static std::vector<std::string> JoursApercu(const std::vector<std::string>& joursCourts,
                                              const std::vector<std::uint32_t>& joursUtiles);
  std::string TitreFenetre() const;
  // The period label of a week set, in brackets.
  std::string LibellePeriodes(const TypeDomaineHebdomadaire& semaines) const;
  // Whether the period choices show: the base has at least two periods.
  bool ChoixPeriodesVisible() const { return Periodes.size() >= 2; }

  // ---- E-mail
  // The kinds offered and chosen and the three texts of each offered kind for the print kind.
  void TextesEmailParDefaut(TOptionsCibleEmailZOK& options) const;
  // The tags that may be inserted for a recipient kind 0 to 3 (bits of TBaliseImp).
  std::uint8_t BalisesInserables(std::uint8_t genreDestinataire) const;
  // The messages of an e-mail run: for each chosen recipient kind and resource, the kind's
  // texts with their tags replaced and the resource's attachments; resources without any
  // recipient address are skipped.
  struct TRessourceEmail {
    std::uint32_t Numero = 0;
    TValeursBalisesImp Valeurs;
    std::array<std::vector<std::string>, 4> Adresses;  // by recipient kind
    std::vector<std::string> PiecesJointes;
  };
  static std::vector<TMessageEmailImp> ComposerMessages(const TOptionsCibleEmailZOK& options,
                                                        const std::vector<TRessourceEmail>& ressources);
  // Composes the messages and hands them to the sender: false when there is none to send or
  // the sender did not send them.
  static bool EnvoyerMessages(IEnvoiEmailEmploi& envoi, const TOptionsCibleEmailZOK& options,
                              const std::vector<TRessourceEmail>& ressources);
  // Each chosen group, class or part with its teaching team's teachers over the weeks: a
  // class's parts count only while the course filter prints a class with its parts.
  static std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> EquipesPedagogiques(
      TNetBase* base, const TTableRessourcesImp& choisies, const TypeDomaineHebdomadaire& semaines,
      std::uint8_t filtreCours);

  // ---- Saved properties: each key read on its own, an absent one keeps its value.
  void LireProprietes(const TProprietes& sac);
  void EcrireProprietes(TProprietes& sac) const;

  // ---- The run
  // With week by week and no week chosen: the message, nothing runs. A cancelled recipients
  // dialog runs nothing. Otherwise the options take their run form for the time of the run
  // (restored on every exit), the target runs, and only a run that answered true records the
  // grids: printer {0}, publication {1} or {2}.
  TIssueRunFicheEmploi Lancer(TCadreOptionsEmploi* options, bool apercu, const TActionsRunFicheEmploi& actions) const;
};

}  // namespace brevanor
