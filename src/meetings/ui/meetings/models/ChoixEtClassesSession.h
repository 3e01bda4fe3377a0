#pragma once
// The session chooser strip's rules (the sessions in name order, the classes of the current
// session with every class first; a new session resets the class filter, choosing the current
// one does nothing) and the classes of the current session (added from the class chooser,
// removed one at a time, each command one base transaction with the refresh of the class's
// meetings for the session).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "ui/resources/models/ChoixEleveClasses.h"

namespace brevanor {

class TModeleChoixSessionRencontre {
 public:
  TModeleChoixSessionRencontre(TNetBase* base, IServicesRencontres* services);
  // Both lists filled again from the base and the context.
  void Remplir();
  const std::vector<std::string>& ItemsSessions() const { return Sessions; }
  const std::vector<std::string>& ItemsClasses() const { return Classes; }
  int SessionChoisie() const { return SessionItem; }
  int ClasseChoisie() const { return ClasseItem; }
  // The choice of an item; true when the current session or class changed (then the displays
  // are refreshed by the strip's rule and the work group's tree evaluated again).
  bool ChoisirSession(int item);
  bool ChoisirClasse(int item);

 private:
  IServicesRencontres& Servir() { return Services != nullptr ? *Services : Defaut; }
  void Annoncer();
  TNetBase* Base;
  IServicesRencontres* Services;
  IServicesRencontres Defaut;
  // Decided when the strip is made: a choice refreshes the current display's list, unless
  // that display is one of the meetings tab's without a list.
  bool ActualiserListe = true;
  std::vector<std::uint32_t> NumerosSessions, NumerosClasses;
  std::vector<std::string> Sessions, Classes;
  int SessionItem = -1, ClasseItem = 0;
};

extern const TColonneListeConseils ColonnesClassesSessionRencontre[2];

// The classes of a session in name order.
std::vector<std::uint32_t> ClassesSessionParNom(TNetBase* base, std::uint32_t session);
// The class chooser's typing: the 1-based row, among the rows' classes, of the first class whose
// name comes at or after the typed text (its first 16 characters) in the class names' order;
// the row count when none does.
std::uint32_t RangClasseTapee(TNetBase* base, const std::vector<std::uint32_t>& classes, const std::string& texte);

class TModeleClassesSessionRencontre {
 public:
  TModeleClassesSessionRencontre(TNetBase* base, IServicesRencontres* services);
  std::vector<std::uint32_t> Classes() const;
  // "1" the name, "2" the main teachers (the second after ", " when there is one).
  std::string TexteClasse(std::uint32_t classe, std::string_view colonne) const;
  std::string Titre() const;
  bool CreationPossible() { return !Servir().Consultation() && SessionRencontreCourante(Base) != 0; }
  // The class chooser (beside the screen rectangle given; none: at its own place), then every
  // chosen class linked and its meetings made, in one transaction; false when nothing was
  // chosen or on a refusal (shown; nothing changed).
  bool Ajouter(const TRect& ancre = {});
  bool AjouterClasses(const std::vector<std::uint32_t>& classes);
  // The first of the selected classes, after the question: its link removed and its meetings
  // updated, in one transaction.
  bool Supprimer(const std::vector<std::uint32_t>& selection);

 private:
  IServicesRencontres& Servir() { return Services != nullptr ? *Services : Defaut; }
  TNetBase* Base;
  IServicesRencontres* Services;
  IServicesRencontres Defaut;
};

// What a class chooser asks of the meeting windows: the sessions display is the one shown, and
// a class already takes part in the current session (it is then not offered).
class TServicesChoixClassesRencontre final : public IServicesChoixClasses {
 public:
  TServicesChoixClassesRencontre(std::function<TNetBase*()> base, std::function<std::uint8_t()> genreAffiche)
      : Base(std::move(base)), GenreAffiche(std::move(genreAffiche)) {}
  bool AffichageRencontres() override { return GenreAffiche && GenreAffiche() == GenreSessionsRencontre; }
  bool ClasseDansSessionRencontre(std::uint32_t classe) override;

 private:
  std::function<TNetBase*()> Base;
  std::function<std::uint8_t()> GenreAffiche;
};

}  // namespace brevanor
