#pragma once
// The plannings of parent-teacher meetings: for each teacher or guardian given, one planning of
// its placed meetings of the session, as a list (a line a meeting) or as a time grid (a column
// an hour, a row a minute), each resource a source list of its own. A guardian's planning may
// open with the guardian's postal address (placed for a window envelope when asked), a
// salutation and an introduction text, so that it can be posted to the family.
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "print/lists/RessourcesRencontreImp.h"
#include "ui/displays/models/ImprimableGroupesDeRessource.h"

namespace brevanor {

class TOptionsRencontre : public TOptionsImprimableListe {
  BV_CLASSE(TOptionsRencontre)

 public:
  TOptionsRencontre();
  std::uint32_t Session = 0;  // set by the dialog, never saved
  bool AvecTexteIntro = true;
  std::vector<std::string> TexteIntro;
  bool AvecPlanningVide = true;
  bool AvecAdresse = false;
  bool FormatEnveloppe = false;
  bool AvecPrenomProf = true;
  bool UniquementInitiale = false;
  bool AvecClasse = true;
  bool AvecDesiderata = true;
  std::int32_t NombreHeuresParPage = 5;  // 1 to 24
  bool OptimiserGrille = true;

  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// One resource's planning: its placed meetings of the session ordered by start (equal starts
// in the order the meetings were met); the row cursor is an index into them.
class TListeRencontre : public TListe {
  BV_CLASSE(TListeRencontre)

 public:
  TListeRencontre(TPossede<TColonnesImprimableListe> colonnes, bool avecPlanningVide, IRencontresImp& rencontres,
                  std::uint32_t session, std::int32_t genre, std::uint32_t ressource);
  std::uint32_t Ressource;
  std::vector<TRencontreImp> Rencontres;
  bool AvecPlanningVide;
  bool LignesFinies() const override;
  std::int32_t NombreRencontres() const { return static_cast<std::int32_t>(Rencontres.size()); }
  // The meeting at the row cursor (none past the end).
  const TRencontreImp* RencontreCourante() const;
};

// A grid planning: its column-band cursor counts the hours from the session's first hour.
class TListeGrillePlanning : public TListeRencontre {
  BV_CLASSE(TListeGrillePlanning)

 public:
  using TListeRencontre::TListeRencontre;
  std::int32_t NombreHeures = 1;
  bool ColonnesFinies() const override { return PremiereColonneAffichee >= NombreHeures; }
  void ColonnesSuivantes() override { ++PremiereColonneAffichee; }
};

// The number of hour columns of a session: from the whole hour of its start to that of its
// last minute, at least 1.
std::int32_t NombreHeuresSession(const TSessionRencontreImp& s);

// What both plannings share: the resources, the heading and the document names.
class TImprimableRencontre : public TImprimableListe {
  BV_CLASSE(TImprimableRencontre)

 public:
  // Genre: 2 teachers, 4 or 17 guardians.
  TImprimableRencontre(TRapport& rapport, std::int32_t genre, IRencontresImp& rencontres);
  void SetRessources(const TTableRessourcesImp& table);
  TOptionsRencontre& GetOptions() const { return static_cast<TOptionsRencontre&>(Options()); }
  // A guardian's planning with the address in portrait: the address may go to a window envelope.
  bool AvecEnveloppeAFenetre() const;
  // The resource of the first planning printed on a report page (0: none).
  std::uint32_t RessourceDePage(std::int32_t page) const;
  bool PlanningDeProfesseur() const { return Genre == 2; }

  void Commencer() override;
  void DessinerEnTetePage(TBlocImpression& bloc, TPointImp& origine, TTailleImp& zone) override;
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  TPossede<TOptionsImprimable> CreerOptionsImprimable() override;
  // The fonts need the run's units: a dialog asking before the run changes nothing.
  void AppliquerPolices() override {
    if (Rapport.Contexte.Convertisseur) TImprimableListe::AppliquerPolices();
  }

  virtual std::int32_t GetHauteurLegende(TBlocImpression& bloc) { return 0; }
  virtual TPossede<TListeRencontre> CreerListeRessource(std::uint32_t ressource) = 0;
  virtual bool DessinerPlanning(TBlocImpression& bloc) = 0;

  TTableRessourcesImp Ressources{16};
  const std::int32_t Genre;

 protected:
  TListeRencontre* Planning() const { return dynamic_cast<TListeRencontre*>(ListeCourante()); }
  TSessionRencontreImp SessionCourante() const;
  // The teacher's name as the options ask (civility left out when empty).
  std::string NomProfesseur(std::uint32_t professeur) const;
  // The guardian's students taking part in the session.
  std::vector<std::uint32_t> ElevesConcernes(std::uint32_t responsable) const;
  IRencontresImp& Rencontres;

 private:
  void DessinerAdresse(TBlocImpression& bloc, std::uint32_t responsable);
};

class TImprimableListeRencontre : public TImprimableRencontre {
  BV_CLASSE(TImprimableListeRencontre)

 public:
  using TImprimableRencontre::TImprimableRencontre;
  void PreparerColonnes(TBlocImpression& bloc) override;
  TPossede<TListeRencontre> CreerListeRessource(std::uint32_t ressource) override;
  bool DessinerPlanning(TBlocImpression& bloc) override;
};

class TImprimableGrilleRencontre : public TImprimableRencontre {
  BV_CLASSE(TImprimableGrilleRencontre)

 public:
  using TImprimableRencontre::TImprimableRencontre;
  void PreparerColonnes(TBlocImpression& bloc) override;
  std::int32_t GetHauteurLegende(TBlocImpression& bloc) override;
  TPossede<TListeRencontre> CreerListeRessource(std::uint32_t ressource) override;
  bool DessinerPlanning(TBlocImpression& bloc) override;

 private:
  void DessinerCadreHoraire(TBlocImpression& bloc, std::int32_t colonnes, std::int32_t& haut, std::int32_t& u);
  void DessinerRencontre(TBlocImpression& bloc, const TRect& r, const TRencontreImp& rencontre, std::int32_t u);
  void DessinerLegende(TBlocImpression& bloc);
  std::int32_t ColonnesDeLaPage() const;
};

// The guardians the plannings of these students are posted to, student by student in the
// table's order: the first and then the second guardian of each, when marked to receive the
// letters; a guardian marked for several students (siblings) enters once, where he first
// comes. Kind GenreImpResponsable.
TTableRessourcesImp ResponsablesDestinatairesRencontre(TNetBase* base, const TTableRessourcesImp& eleves);

// The people of a planning run for a data choice (0 the selection, 1 the session, 2 all): the
// teachers as gathered; the students turned into the guardians who receive their letters; the
// guardians kept when they receive letters for a student of a class of the session. No
// guardian at all raises EExceptionImpressionAnnoncee with "Aucun responsable n'est désigné
// comme destinataire des courriers".
TTableRessourcesImp RessourcesPlanningRencontre(IRencontresImp& rencontres, std::int32_t choix, std::int32_t genre);

// The report's four page margins set to 1 cm while a window-envelope run lasts, and given back
// as they were on every exit.
class TPorteeMargesEnveloppe {
 public:
  explicit TPorteeMargesEnveloppe(TRapport& rapport);
  ~TPorteeMargesEnveloppe();
  TPorteeMargesEnveloppe(const TPorteeMargesEnveloppe&) = delete;
  TPorteeMargesEnveloppe& operator=(const TPorteeMargesEnveloppe&) = delete;

 private:
  TRapport& Rapport;
  TMarges Gardees;
};

}  // namespace brevanor
