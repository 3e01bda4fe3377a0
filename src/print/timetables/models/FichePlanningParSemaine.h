#pragma once
// The planning-by-week print dialog without a window: a member of the timetable print dialog
// family for teachers, classes and rooms whose grids have one band per week, so many weeks per
// grid. It shares the timetable dialog's rules (print kind, targets without publication,
// period label, e-mail texts and tags, saved keys, the run) and its options frame (title
// complements, comment, grid footer, useful hours, course filter, cancelled courses,
// information tree, footnotes), and adds the weeks per grid, the weeks without course and the
// maximised bands. The run takes the run's form of the options for its time only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/timetables/models/FicheImpressionEmploi.h"
#include "print/timetables/models/OptionsFicheEmploi.h"

namespace brevanor {

class TNetBase;
class TOptionsRapport;

// The school year of a base as the week-by-week dialogs see it: its periods (the whole year
// included), its weeks, its first and last days, and the dates of a run of weeks ("du ... au
// ..." from the first worked day of the first week to the last worked day of the last one).
struct TAnneeFicheEmploi {
  double PremierJour = 0, DernierJour = 0;
  TQuinzainesImp Quinzaines;  // the school's fortnights, for the week cells' colours
};
TAnneeFicheEmploi RemplirAnneeFicheEmploi(TNetBase* base, TModeleFicheImpressionEmploi& modele);

class TModeleFichePlanningParSemaine {
 public:
  static constexpr std::int32_t SemainesParGrilleMax = 49;
  // The timetable dialog's rules, week by week; Genre is 2 teachers, 3 classes or 6 rooms.
  TModeleFicheImpressionEmploi Emploi;
  // The options frame's rules (its own, or the dialog's options frame's once bound); the dialog
  // gives its options, target, content and layout.
  TCadreOptionsEmploi& Cadre() { return cadre_ != nullptr ? *cadre_ : propre_; }
  const TCadreOptionsEmploi& Cadre() const { return cadre_ != nullptr ? *cadre_ : propre_; }
  void LierCadre(TCadreOptionsEmploi* cadre) { cadre_ = cadre; }

  TModeleFichePlanningParSemaine();

  // ---- What the dialog shows
  TEtatControleEmploi SemainesSansCours, MaximiserTranche;
  std::int32_t SemainesParGrille = 1;
  // "1" to "49".
  static std::vector<std::string> ElementsSemainesParGrille();
  // The maximise box's caption key: columns when the hours are in rows, else lines.
  std::string CleMaximiserTranche() const;
  // "Impression du planning par semaine des ..." + " à la semaine", and the dates of a run of
  // weeks.
  std::string TitreFenetre() const;
  // The chosen weeks' label, in brackets.
  std::string LibelleSemaines() const { return Emploi.LibellePeriodes(Emploi.Semaines); }
  // The preview's band labels: "S 1" up to the weeks per grid.
  std::vector<std::string> LibellesTranchesApercu() const;

  // ---- Opening
  // The options of a new dialog: the display's weeks and period, week by week, the weeks as
  // bands, one grid across and down.
  void OptionsCreation(const TypeDomaineHebdomadaire& semaines, std::uint32_t periode);
  // The defaults before the saved values: one grid, the title, the printer, the renderer
  // element the resource makes obvious.
  void ValeursParDefaut();
  // The controls from the options (after the saved ones were read); with one period, one grid
  // for the year and no period in the title.
  void AfficherOptions();

  // ---- Events
  void ChoisirSemainesParGrille(std::int32_t n);
  void CocherSemainesSansCours(bool v);
  void CocherMaximiserTranche(bool v);
  void CocherCoursAnnules(bool v) { Cadre().CocherCoursAnnules(v); }
  void ModifierSemaines(const TypeDomaineHebdomadaire& semaines);

  // ---- Transfers
  // The run's form: when the weeks are not the whole year, not only the year's courses and one
  // grid; one page per sheet; the footnotes chosen (at the end becomes after each page for a
  // PDF of one document per resource); the grids per page; the early page break; the title's
  // working copy; the bands kept per grid unless they are maximised; the frames' run forms.
  void PreparerOptionsImpression();
  // The user's form: what the run changed put back, then the filter boxes, the footnotes, the
  // title's working copy and the frames' working values.
  void EnregistrerOptions();
  void FormeRun(bool run) { run ? PreparerOptionsImpression() : EnregistrerOptions(); }

  // With no week chosen: the message, nothing runs; a cancelled recipients dialog runs nothing;
  // otherwise the options take their run form from the listing of the resources to the end of
  // the run, whatever ends it. Nothing is recorded.
  TIssueRunFicheEmploi Lancer(bool apercu, TActionsRunFicheEmploi actions);

 private:
  struct TSauveRun {
    std::int32_t GrilleAImprimer, NbGrillesMaxParPage, NbTranchesMin, CopiesParFeuille;
    bool AutoriserSautPageAnticipe;
  };
  std::optional<TSauveRun> sauve_;
  TCadreOptionsEmploi propre_;
  TCadreOptionsEmploi* cadre_ = nullptr;  // not owned
};

using TPorteeRunPlanningParSemaine =
    TPorteeRunGrille<TModeleFichePlanningParSemaine, &TModeleFichePlanningParSemaine::FormeRun>;

}  // namespace brevanor
