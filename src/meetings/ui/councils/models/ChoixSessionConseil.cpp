// The council session chooser's rules.
#include "meetings/ui/councils/models/ChoixSessionConseil.h"

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/Dates.h"

namespace brevanor {

namespace {

// The three arguments are the session's name, its start date and its end date, in that order.
constexpr TChaineDeRessource RS_ItemSession{"FicheZOK_ChoixSessionConseil_RS_ItemSession_SSS", "%0:s du %1:s au %2:s"};
// The short date format of the regional settings.
constexpr const char* cscDateCourte = "ddddd";

}  // namespace

TModeleChoixSessionConseil::TModeleChoixSessionConseil(TNetBase* base, IServicesSessionsConseil* services)
    : Base(base), Services(services) {
  // May be 0, or a session absent from the list; ItemChoisi then stays at -1.
  Session = ContexteSessionsConseil(base).SessionConseilCourante;
  IServicesSessionsConseil& s = Servir();
  DansConseils = s.EstAffichageCourant("CONS", {}, {});
  for (const std::uint32_t n : SessionsParNom(base)) {
    TSessionLue lue;
    if (!LireSessionBornee(base, n, lue)) continue;
    // The size before the insertion is the index this item is about to take.
    if (n == Session) ItemChoisi = static_cast<int>(Items.size());
    Items.push_back(Formater(TexteRessource(RS_ItemSession),
                             {lue.Nom(), platform::FormaterDate(cscDateCourte, lue.Article.DateDebut),
                              platform::FormaterDate(cscDateCourte, lue.Article.DateFin)}));
    SessionsItems.push_back(n);
  }
  for (const char* onglet : {"PROF", "PERSONNEL", "ELEVE", "RESP"})
    TousActif = TousActif || s.EstAffichageCourant("CONS", onglet, "LISTE");
  TousActif = TousActif || s.EstAffichageCourant("CONS", "ELEVE", "LISTEDELEGUE");
  // The shared mode is taken up only where the display permits it. Elsewhere TousCoche is false,
  // and the Appliquer below writes that back to the context.
  TousCoche = TousActif && ContexteSessionsConseil(base).TousLesParticipants;
  ListeActive = !TousCoche;
  Appliquer();
}

TModeleChoixSessionConseil::~TModeleChoixSessionConseil() {
  TContexteSessionsConseil& c = ContexteSessionsConseil(Base);
  // Outside all-participants mode the context was not cleared by this chooser, so there is nothing
  // to give back.
  if (!c.TousLesParticipants || Session == 0) return;
  c.SessionConseilCourante = Session;
  Servir().SelectionnerSessions({Session});
}

void TModeleChoixSessionConseil::Appliquer() {
  ContexteSessionsConseil(Base).TousLesParticipants = TousCoche;
  // The current list is refreshed only if a council display was showing when the chooser was
  // built.
  if (DansConseils) Servir().ActualiserListeCourante();
  Servir().ActualiserAffichages();
}

void TModeleChoixSessionConseil::ChoisirItem(int k) {
  TContexteSessionsConseil& c = ContexteSessionsConseil(Base);
  if (k >= 0 && k < static_cast<int>(SessionsItems.size())) {
    ItemChoisi = k;
    const std::uint32_t s = SessionsItems[static_cast<std::size_t>(k)];
    // Compared with the context, not with Session: after CliquerTous the context holds 0, so
    // picking the same item again does select its session anew.
    if (s != c.SessionConseilCourante) {
      c.SessionConseilCourante = s;
      Session = s;
      TSessionLue lue;
      // The domain follows the session's dates, and stays as it was if the session can't be read.
      if (LireSessionBornee(Base, s, lue)) DefinirDomaineSessionConseil(Base, lue.Article.DateDebut, lue.Article.DateFin);
      Servir().SelectionnerSessions({s});
    }
  }
  // Reached even for an index out of range or an unchanged session, because the mode may have
  // changed.
  Appliquer();
}

void TModeleChoixSessionConseil::CliquerSession() {
  TousCoche = false;
  ListeActive = true;
  // Passing the current item again restores the session cleared by CliquerTous; with -1 only the
  // mode is applied.
  ChoisirItem(ItemChoisi);
}

void TModeleChoixSessionConseil::CliquerTous() {
  if (!TousActif) return;
  TousCoche = true;
  ListeActive = false;
  // Only the context is cleared. Session keeps the last choice, which the destructor needs to make
  // it current again.
  ContexteSessionsConseil(Base).SessionConseilCourante = 0;
  Servir().SelectionnerSessions({});
  Appliquer();
}

}  // namespace brevanor
