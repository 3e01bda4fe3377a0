#pragma once
// What keeps a daily list in step with the week-by-week timetable of its base: every change the
// layer reports posts one refresh of the list; the changes heard before that refresh runs join
// it, so a burst of changes costs one refresh. A change of courses asks for the selected row
// only; "refresh everything" asks for the whole list.
#include <QObject>
#include <QPointer>
#include <functional>

#include "daily/windows/models/FicheCoursActualiseeModele.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

class TNetBase;
class TFrameChoixDates;

// A list's date chooser over the base's school year, between the bounds of the absence displays
// of the session, showing the span [debut, fin] kept within them (an unset span: today's week),
// placed at the top left of its panel and sized to its content. Gives the span it shows.
TPeriodeDates PreparerChoixDatesListe(TFrameChoixDates& choix, TNetBase* base, double debut, double fin);
// The program's updated course card shows the course on the week (made once for the running
// application; nothing without it); a course 0 hides the card when it shows this base.
void MontrerFicheCoursListe(TNetBase* base, std::uint32_t cours, std::int32_t semaine);

class TAbonneListeQuotidienne : public IAbonneEmploiDuTempsParSemaine {
 public:
  // The refresh runs in the thread of the context, with true when the whole list is asked.
  TAbonneListeQuotidienne(QObject* contexte, std::function<void(bool tout)> actualiser);
  ~TAbonneListeQuotidienne();
  TAbonneListeQuotidienne(const TAbonneListeQuotidienne&) = delete;
  TAbonneListeQuotidienne& operator=(const TAbonneListeQuotidienne&) = delete;

  // Listens to the layer of the base (of a base with a context), or stops listening.
  void Abonner(TNetBase* base);
  void Desabonner();
  bool EstAbonne() const { return ContexteBase != nullptr; }
  bool Attend() const { return Attente.Attend(); }

  void SubstitutModifie(std::uint32_t, const TypeDomaineHebdomadaire&) override { Demander(false); }
  void CoursNormalModifie(std::uint32_t, const TypeDomaineHebdomadaire&) override { Demander(false); }
  void CoursRemplace(std::uint32_t, std::uint32_t) override { Demander(false); }
  void ToutActualiser() override { Demander(true); }
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override;
  std::int32_t _AddRef() override { return -1; }
  std::int32_t _Release() override { return -1; }

 private:
  void Demander(bool tout);
  QPointer<QObject> Contexte;
  std::function<void(bool)> Actualiser;
  TActualisationDifferee Attente;
  bool Tout = false;
  // The layer is asked again by number when leaving: another base may have taken it since.
  TContexteApplication* ContexteBase = nullptr;
  std::int32_t NumeroBase = 0;
};

}  // namespace brevanor
