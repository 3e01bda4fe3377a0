#pragma once
// The daily study-hall print dialog without a window: its printable over the daily study-hall
// display's model, its defaults, the saved options read key by key, the day boxes and the
// enabling rules of its layout controls, the preview's values, and the run with the options it
// forces put back on every exit.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "print/framework/ImpressionContexte.h"
#include "print/timetables/GrillesPermanenceJournaliere.h"
#include "print/timetables/ImprimablePlanning.h"
#include "print/timetables/models/ModeleImpressionPlanning.h"

namespace brevanor {

class IServicesRapportListe;
class TListeCibleRapport;
class TProprietes;

struct TEtatsFichePermanenceJournaliere {
  bool NombreGrillesActif = false, GrilleUniqueActif = false, MaximiserGrilleActif = false;
  bool operator==(const TEtatsFichePermanenceJournaliere&) const = default;
};

class TModeleImpressionPermanenceJournaliere {
 public:
  // Makes the planning printable of the display's study hall on the report (which owns it); the
  // display's model is not owned (none: nothing to print, the dialog refuses to open).
  TModeleImpressionPermanenceJournaliere(TRapport& rapport, TListeCibleRapport& cibles, TNetBase* base,
                                         const IAffichagePermanenceJournaliere* affichage,
                                         const TJeuxCouleurs& couleurs, const TReglagesGrilleEcole& reglages = {});
  TModeleImpressionPermanenceJournaliere(const TModeleImpressionPermanenceJournaliere&) = delete;
  TModeleImpressionPermanenceJournaliere& operator=(const TModeleImpressionPermanenceJournaliere&) = delete;

  TRapport& Rapport;
  TListeCibleRapport& Cibles;
  TAfficherMessageImp AfficherMessage;  // none: messages are not shown
  std::function<void()> SurApercu;       // the preview to redraw

  std::int32_t NumeroOnglet = 0;
  std::uint8_t Cible = 1;
  // The day boxes by school-week position: enabled for an open day, checked when open and printed.
  std::array<bool, 7> JoursActifs{}, JoursCoches{};
  std::array<std::string, 7> NomsJours;

  // The refusal shown instead of the dialog (empty: it opens).
  std::string TexteRefus() const;
  TImprimablePlanning& Imprimable() const { return *imprimable_; }
  TOptionsImprimablePlanning& Options() const { return imprimable_->OptionsPlanning(); }

  // The defaults, before the saved options.
  void Preparer();
  // Each present key read on its own; the display's week and the day boxes then.
  void Lire(TProprietes& sac);
  void Ecrire(TProprietes& sac);
  void AppliquerAffichage();

  TEtatsFichePermanenceJournaliere Etats() const;
  TApercuFichePlanning ValeursApercu() const { return ValeursApercuPlanning(Rapport, Options(), base_); }
  // The maximise-bands caption: columns when the hours run in rows.
  std::string CleMaximiserTranche() const;

  // ---- Events
  // The days printed become the checked boxes; none left: the first open day again.
  void CocherJour(std::int32_t position, bool v);
  void CocherTitreDate(bool v);
  void ChoisirGrilleAImprimer(std::uint8_t g);
  void ChoisirSansEnchainement(bool v);
  // 1, 2, 3, 4 or 6 (another count is refused).
  void ChoisirNombreGrillesParPage(std::int32_t n);
  // Below 1 counts as 1, above 999 as 999.
  void SaisirNombreParGrille(std::int32_t n);
  void SaisirPied(const std::string& texte);
  void SaisirCommentaire(const std::string& texte);
  // A plain background (3) or none (0).
  void ChoisirCouleurFond(bool fond);

  // The run's options set, the run, then the user's options back whatever ends it.
  bool Executer(const std::function<bool()>& run);
  // The preview (apercu) or the print on the current target under a wait box: whether the
  // dialog closes. A failure the report's handler shows is its own; any other is raised again.
  bool Lancer(bool apercu, IServicesRapportListe& services);

 private:
  void Apercu() const {
    if (SurApercu) SurApercu();
  }
  TNetBase* base_;
  const IAffichagePermanenceJournaliere* affichage_;
  TImprimablePlanning* imprimable_;  // owned by the report
};

}  // namespace brevanor
