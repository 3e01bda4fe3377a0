/*
 * Two in-memory doubles stand in for the interfaces through which the parameters window asks its
 * questions and sends its orders. The first answers from public fields that a test may change at
 * any moment, since each answer is read from its field at the time of the call. The second does
 * the same for its queries, and turns its orders into text lines kept in call order, which a test
 * then searches. No order changes a field that a query reads, so the test alone moves the
 * simulated state.
 */
#pragma once
// What the parameters window's tests share: display-test conditions set by the test, and
// services that record every call by name and answer as the test says.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/parameters/models/FenetreParametres.h"
#include "ui/parameters/models/PagesParametres.h"

namespace brevanor::essai {

class TConditionsParametresEssai : public IConditionsPagesParametres {
 public:
  // The set compares with plain std::string ordering, so the view is copied into a string before
  // the lookup. A key absent from the set reads as a feature that is off.
  bool Fonctionnalite(std::string_view cle) override { return Fonctionnalites.contains(std::string(cle)); }
  bool SessionEnConsultation() override { return Consultation; }
  bool DroitAbsences() override { return Absences; }
  bool DroitMotifAbsence() override { return Motifs; }
  bool GererEleves() override { return Eleves; }
  TGenreApplicationParametres GenreApplication() override { return Genre; }

  // Country code 2: the four features of the tree on.
  std::set<std::string> Fonctionnalites{"GestionNiveauClasse", "GestionModalite", "GestionAbsences", "GestionRencontre"};
  bool Consultation = false, Absences = true, Motifs = true, Eleves = true;
  TGenreApplicationParametres Genre = TGenreApplicationParametres::MonoPoste;
};

class TServicesParametresEssai : public IServicesFenetreParametres {
 public:
  // The comma runs Note first, then returns the field. This is the one query that leaves a line in
  // Appels; the others answer silently.
  bool FicheCoursVisible() override { return Note("FicheCoursVisible"), FicheVisible; }
  // FicheVisible stays as the test set it, so a later FicheCoursVisible still answers true after
  // this call.
  void MasquerFicheCours() override { Note("MasquerFicheCours"); }
  void MasquerFicheCoursRafraichie() override { Note("MasquerFicheCoursRafraichie"); }
  bool FenetreSelectionVisible() override { return SelectionVisible; }
  void ActualiserFicheCours() override { Note("ActualiserFicheCours"); }
  void DiffuserSelectionCours() override { Note("DiffuserSelectionCours"); }
  bool SaisieEnPlaceOuverte() override { return Saisie; }
  // Bits accumulate without a line in Appels: 1 then 4 leaves Interruptions at 5.
  void AjouterInterruptionSaisie(std::uint8_t bits) override { Interruptions |= bits; }
  // Sets the mask back to 0, so bits added earlier can no longer be read; the recorded line is
  // what shows the reset took place.
  void EffacerInterruptionsSaisie() override { Note("EffacerInterruptionsSaisie"), Interruptions = 0; }
  std::uint8_t TypeAffichageCourant() override { return Type; }
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  void ReconstruireListeGenre(std::uint8_t genre) override { Note("ReconstruireListeGenre " + std::to_string(genre)); }
  // The genre is ignored: one flag answers for all lists.
  bool ModificationEnAttenteListeGenre(std::uint8_t) override { return ListeModifiee; }
  void ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) override {
    // The four numbers are joined without separators: 1, 0, 2, 0 is recorded as
    // "ActualiserAffichages 1020".
    Note("ActualiserAffichages " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
  }
  bool ListeCoursZOKAffichee() override { return ListeCoursZOK; }
  void TrierListeCours() override { Note("TrierListeCours"); }
  bool TriListeEnAttente() override { return TriEnAttente; }
  bool TriDemandeListe(std::uint8_t) override { return TriDemande; }
  void TrierListe(std::uint8_t genre) override { Note("TrierListe " + std::to_string(genre)); }
  void ActualiserListeGenre(std::uint8_t genre) override { Note("ActualiserListeGenre " + std::to_string(genre)); }
  bool PlanningOuvert() override { return Planning; }
  void CalculerSemainesAppariees() override { Note("CalculerSemainesAppariees"); }
  void CalculerOccupationDemiPension() override { Note("CalculerOccupationDemiPension"); }
  TFenetreQuotidienne FenetreQuotidienneAffichee() override { return Quotidienne; }
  void PreparerGrilleSemaine() override { Note("PreparerGrilleSemaine"); }
  void ActualiserGrilleQuotidienne(TFenetreQuotidienne f) override {
    Note("ActualiserGrilleQuotidienne " + std::to_string(static_cast<int>(f)));
  }
  bool PoidsMatieresCourant() override { return Poids; }
  void ActualiserLimiteSemainePoids() override { Note("ActualiserLimiteSemainePoids"); }
  void ActualiserRessourcesApresCalendrier() override { Note("ActualiserRessourcesApresCalendrier"); }
  void AppliquerCouleursFenetres(const TJeuxCouleurs& jeu) override { Note("AppliquerCouleursFenetres " + jeu.Nom); }
  void MemoriserCouleursGroupes() override { Note("MemoriserCouleursGroupes"); }
  void ReconstruireFenetrePrincipale() override { Note("ReconstruireFenetrePrincipale"); }

  // Matches the whole line, argument included: after TrierListe(3), "TrierListe 3" is found and
  // "TrierListe" is not. It tells neither order nor count; compare Appels itself for those.
  bool A(const std::string& appel) const {
    for (const std::string& a : Appels)
      if (a == appel) return true;
    return false;
  }

  // Grows until the test clears it, so a check on a second step also sees the lines of the first.
  std::vector<std::string> Appels;
  bool FicheVisible = false, SelectionVisible = false, Saisie = false, ListeModifiee = false, ListeCoursZOK = false,
       TriEnAttente = false, TriDemande = false, Planning = false, Poids = false;
  std::uint8_t Type = 0, Genre = 0, Interruptions = 0;
  TFenetreQuotidienne Quotidienne = TFenetreQuotidienne::Aucune;

 private:
  void Note(const std::string& appel) { Appels.push_back(appel); }
};

}  // namespace brevanor::essai
