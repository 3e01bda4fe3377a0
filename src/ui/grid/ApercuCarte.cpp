/*
 * Tries changed lengths, places and rooms for a course card while it is dragged or resized, and
 * applies a room change in the end. A trial writes the tentative course to the base, lets the grid
 * evaluate itself on it, and is then rolled back, so the evaluation code needs no notion of a
 * tentative course. TBlocShape supplies the card's current values and chooses the evaluation and
 * the forms to refresh by the kind of grid. A room change is prepared first, then previewed in the
 * course form, and written in its own transaction when it is applied.
 */
#include "ui/grid/ApercuCarte.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "core/objects/Classe.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "kernel/Traduire.h"
#include "model/timetable/RedimensionnementCours.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/DepotCours.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

TAccesEmploiDuTemps* apercuAcces(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? TAccesEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

// The states in which a course counts as placed; for these, DomaineCours limits the weeks in the
// code below.
bool apercuPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }

// Changes the record of the course through the timetable access (the table's position kept).
template <typename F>
void apercuEcrire(TNetBase* base, std::uint32_t cours, F changer) {
  TAccesEmploiDuTemps* acces = apercuAcces(base);
  TNetGenre* table = TCours::Table(base);
  // The change is made directly in the table's current record, so the table must be on the course
  // first, and the reference given to changer is good only during that call. EssayerApercuCours
  // holds a TPositionGardee around its own use.
  if (acces == nullptr || table == nullptr || !table->AllerA(cours)) return;
  changer(*reinterpret_cast<TypeCours*>(table->Article()));
  Liberer(acces->EnregistrerCoursCourant());
}

}  // namespace

// Moves the children against the parent, so that the sum of both places stays the same. If the
// parent goes from 10 to 12, the shift is 2 and a child at 5 goes to 3. The subtraction is done in
// 64 bits and stopped at 0, since Place is unsigned and would wrap to a huge value.
void DecalerCoursFils(TNetBase* base, std::uint32_t pere, std::int32_t decalage) {
  if (decalage == 0) return;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, pere))
    apercuEcrire(base, fils, [&](TypeCours& c) {
      c.Place = static_cast<std::uint32_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(c.Place) - decalage));
    });
}

// Runs evaluer while the base holds the tentative course. The stored course is read beforehand,
// because its state, calendar and old place are needed after the trial has changed the record.
// Returns false without calling evaluer if there is no base or the course can't be read.
bool EssayerApercuCours(TNetBase* base, const TEssaiApercu& essai, const std::function<void()>& evaluer) {
  TypeCours avant;
  if (base == nullptr || !TCours::Lire(base, essai.Cours, avant)) return false;
  TPositionGardee position(TCours::Table(base));
  return EssayerCoursTemporaire(base, essai.Cours, essai.Place, essai.Duree, essai.Quinzaine, [&] {
    // A placed course with a calendar keeps only the weeks that fall in its calendar's periods.
    if (apercuPlace(avant.Etat) && avant.Calendrier != 0)
      apercuEcrire(base, essai.Cours, [&](TypeCours& c) {
        c.DomaineCours = c.DomaineCours & DomaineDansPeriodes(base, c.DomainePotentiel, c.Calendrier);
      });
    // The shift is signed, as the course can also start earlier: from 10 to 8 it is -2, and a
    // child at 5 goes to 7.
    if (essai.DecalerFils && avant.Parente == PC_CoursPere)
      DecalerCoursFils(base, essai.Cours, static_cast<std::int32_t>(essai.Place) - static_cast<std::int32_t>(avant.Place));
    // Comes last, so that the evaluation sees the adjusted weeks and the shifted children.
    if (evaluer) evaluer();
  });
}

// Tries only another length; place and fortnight are those stored for the course.
void EvaluerDureeParSemaine(TGrilleZoom& grille, std::uint32_t cours, std::uint32_t duree,
                            const TypeDomaineHebdomadaire& semaines) {
  TNetBase* base = grille.Base();
  TypeCours article;
  if (base == nullptr || !TCours::Lire(base, cours, article)) return;
  TEssaiApercu essai;
  essai.Cours = cours;
  essai.Place = article.Place;
  essai.Duree = duree;
  essai.Quinzaine = article.Periode;
  (void)EssayerApercuCours(base, essai, [&] { grille.DiagnostiquerParSemaine(cours, semaines); });
}

// Returns 0 when the room is changed or was already the right one, otherwise the reasons for
// refusal as bits. Bit 30 is used here for failures outside those rules: no suitable base, an
// unreadable course, or a commit that fails.
std::uint32_t AppliquerRemplacementSalle(TNetBase* base, std::uint32_t cours, std::uint32_t salle,
                                         std::uint32_t remplacante) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TEmploiDuTemps* edt =
      base != nullptr && base->Contexte() != nullptr ? TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero()) : nullptr;
  TypeCours article;
  if (zok == nullptr || edt == nullptr || !TCours::Lire(base, cours, article)) return 1u << 30;
  if (salle == remplacante) return 0;
  TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(base, cours);
  // For a placed course the change is limited to the weeks in which it takes place; otherwise it
  // covers all its weeks of the year.
  if (apercuPlace(article.Etat)) semaines = semaines & article.DomaineCours;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  const TypeEnsembleRaisonsRefus refus =
      ModifierRessourcesUnCours(*edt, cours, GenreSalle, {salle}, {remplacante}, semaines);
  if (refus != 0) {
    // Cancelled explicitly, so that nothing written before the refusal remains.
    transaction.Annuler();
    return refus;
  }
  // Valider returns an error object on failure and null on success. The object has to be released
  // here, as only the code goes back to the caller.
  if (TErreur* erreur = transaction.Valider()) {
    Liberer(erreur);
    return 1u << 30;
  }
  return 0;
}

// --- The card's lengths, previews and room change ---------------------------------------

int TBlocShape::DureeRedimension(int direction, bool plusGrande) {
  TCustomGrilleZoom* g = GrilleZoom();
  // The card's current length is the answer whenever no other can be found: no grid, no course, or
  // a rule that returns 0. The caller therefore always gets a length it can use.
  if (g == nullptr || Bloc == nullptr || Bloc->NombreCours() == 0) return Duree;
  const std::uint32_t cours = Bloc->CoursA(1);
  const int contexte = Bloc->GenreGrille();
  const bool colonnes = g->JourneesEnColonnes();
  if (colonnes && contexte == ContextePlanningConseils) {
    TContexteGrilles* ctx = ContexteGrilles();
    const std::uint32_t d = ctx != nullptr ? ctx->GetConseils().DureeRedimensionConseil(cours, direction, plusGrande) : 0;
    return d != 0 ? static_cast<int>(d) : Duree;
  }
  TDemandeRedimensionnement d;
  d.Direction = direction;
  d.PlusGrande = plusGrande;
  d.GrilleSemaine = colonnes && (contexte == ContexteGrilleSemaine || contexte == ContextePlanningHebdomadaire);
  // A negative Place means the card has no place, which the request expresses by a special value,
  // since its field is unsigned.
  d.PlaceCarte = Place >= 0 ? static_cast<std::uint32_t>(Place) : SansPlaceCarte;
  const std::uint32_t duree = DureeMaximaleRedimensionnement(g->Base(), cours, d);
  return duree != 0 ? static_cast<int>(duree) : Duree;
}

// Tells whether a handle of the card can do anything. Handles 1 and 3 need a length above 1.
// Handles 0 and 2 lengthen the card, towards earlier and later places, and need room to grow under
// the rules for its kind of course.
bool TBlocShape::CalculerPoignee(int poignee, bool grilleSemaine) {
  if (Bloc == nullptr || Bloc->NombreCours() == 0) return false;
  const std::uint32_t duree = Bloc->Duree;
  if (poignee == 1 || poignee == 3) return duree > 1;
  if (poignee != 0 && poignee != 2) return false;
  TCustomGrilleZoom* g = GrilleZoom();
  TypeCours article;
  if (g == nullptr || !TCours::Lire(g->Base(), Bloc->CoursA(1), article)) return false;
  const std::uint32_t place = Bloc->Place;
  if (article.StatutCours == SC_ConseilDeClasse) {
    // A council keeps to the block of G places of its session that holds it.
    TContexteGrilles* ctx = ContexteGrilles();
    const std::uint32_t G = ctx != nullptr ? ctx->GetConseils().DureeSessionConseil(Bloc->CoursA(1)) : 0;
    if (G == 0) return false;
    // With G at 6, a council at place 8 is 2 places into its block, so it can start earlier. It
    // can also end later while its length is below 6 - 2 = 4; at 4 it reaches the end of the
    // block.
    if (poignee == 0) return place != 0 && place % G != 0;
    return duree < G - place % G;
  }
  if (article.StatutCours > SC_Permanence) return false;
  TDemandeRedimensionnement d;
  d.Direction = poignee == 0 ? -1 : 1;
  d.GrilleSemaine = grilleSemaine;
  d.PlaceCarte = place;
  // Strictly less: if the longest permitted length is the present one, there is nothing to gain.
  return duree < DureeMaximaleRedimensionnement(g->Base(), Bloc->CoursA(1), d);
}

// Decides whether dragging this card can change its room. The old state is dropped first, so each
// early return leaves the card without a room change. What remains is a floating card with a
// single course that is not a child, on a base open for writing, in the room planning of one of
// two working groups.
void TBlocShape::PreparerRemplacement() {
  Remplacement.reset();
  TContexteGrilles* ctx = ContexteGrilles();
  TCustomGrilleZoom* g = GrilleZoom();
  if (ctx == nullptr || g == nullptr || Bloc == nullptr || Genre() != GenreBlocFlottant || Bloc->NombreCours() != 1 ||
      Bloc->Journee == nullptr)
    return;
  if (const auto* zok = dynamic_cast<const TNetBaseZoK*>(g->Base()); zok != nullptr && zok->EstEnLectureSeule()) return;
  IShellGrilles& shell = ctx->GetShell();
  const std::string groupe = shell.GroupeDeTravailCourant();
  if ((groupe != "ZOK" && groupe != "ZOKANNUEL") || shell.OngletCourant() != "SALLE" ||
      shell.AffichageCourant() != "PLANNING")
    return;
  TypeCours article;
  if (!TCours::Lire(g->Base(), Bloc->CoursA(1), article) || article.Parente == PC_CoursFils) return;
  const int indice = g->IndiceJournee(Bloc->Journee);
  if (indice < 0) return;
  Remplacement = std::make_unique<TRemplacementSalle>();
  Remplacement->Cours = Bloc->CoursA(1);
  // Target and present room start out equal, which the other methods read as no change; only a
  // different target starts a preview or a write.
  Remplacement->SallePresente = Remplacement->SalleCible = g->RessourceJournee(indice);
  Remplacement->GenreJournee = g->GenreJournee(indice);
}

// Refreshes what the user sees at each step of a drag, by the kind of grid. The table's position
// is held for the whole call, because the trials and readings below move it.
void TBlocShape::ActualiserApercu() {
  if (isHidden()) return;
  TCustomGrilleZoom* g = GrilleZoom();
  TContexteGrilles* ctx = ContexteGrilles();
  if (g == nullptr || ctx == nullptr || Bloc == nullptr) return;
  TNetBase* base = g->Base();
  TPositionGardee position(base != nullptr ? TCours::Table(base) : nullptr);
  auto* zoom = dynamic_cast<TGrilleZoom*>(g);
  const int contexte = Bloc->GenreGrille();
  const bool redimension = Genre() == GenreBlocQuinzaine || Genre() == GenreBlocDuree;
  TEssaiApercu essai;
  // A card without a place is tried at 0, and the length is at least 1, so neither turns into a
  // huge unsigned value.
  essai.Place = static_cast<std::uint32_t>(std::max(0, Place));
  essai.Duree = static_cast<std::uint32_t>(std::max(1, Duree));
  essai.Quinzaine = Quinzaine;
  // While the length or the half changes, the tentative course is tried and rolled back: the
  // grid's place values are evaluated on its weeks of the year.
  using TEvaluer = void (*)(TCustomGrilleZoom& grille, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  const auto essayer = [&](std::uint32_t cours, bool decalerFils, TEvaluer evaluer) {
    // A plain move changes neither length nor half, so it needs no trial; callers can call this
    // without testing for it.
    if (!redimension) return;
    essai.Cours = cours;
    essai.DecalerFils = decalerFils;
    (void)EssayerApercuCours(base, essai, [&] { evaluer(*g, cours, TCours::GetSemainesDeLAnnee(base, cours)); });
  };
  switch (contexte) {
    case ContextePlanningConseils:
      if (Bloc->NombreCours() > 0) {
        ctx->GetConseils().ApercuConseil(Bloc->CoursA(1), essai.Place, essai.Duree, Quinzaine);
        ctx->GetConseils().RafraichirFicheConseilPlanning();
      }
      break;
    case ContexteGrilleComplexe: {
      auto* complexe = dynamic_cast<TCustomGrilleComplexe*>(g);
      if (complexe == nullptr) break;
      if (g->FicheCours != nullptr && g->FicheCours->Cours.GetNombreElements() == 1)
        essayer(g->FicheCours->Cours.Element(1), false,
                [](TCustomGrilleZoom& grille, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
                  // The cast is valid because this branch is reached only if the dynamic_cast to
                  // the same type succeeded above.
                  static_cast<TCustomGrilleComplexe&>(grille).EvaluerPlacesComplexe(cours, semaines);
                });
      complexe->RafraichirVueComplexe();
      break;
    }
    case ContexteGrilleSemaine:
    case ContextePlanningHebdomadaire: {
      if (g->FicheCours == nullptr || g->FicheCours->EstVide() || zoom == nullptr) break;
      // The daily grids: the week-by-week layer evaluates the tentative length (on the
      // grid's weeks while the length changes; on the weekly planning, for every drag, on the
      // card's initial weeks) and the per-week form shows the tentative place (on the
      // week-by-week grid also at each step of a move, without evaluation).
      const bool semaine = contexte == ContexteGrilleSemaine;
      const bool duree = Genre() == GenreBlocDuree;
      // On the week-by-week grid, only a change of length or a move in progress goes further. The
      // weekly planning passes in each case.
      if (semaine && !duree && !(Genre() == GenreBlocFlottant && EnDeplacement() != 0)) break;
      const std::uint32_t cours = g->FicheCours->Cours.Element(1);
      if (duree || !semaine)
        EvaluerDureeParSemaine(*zoom, cours, essai.Duree, semaine ? g->SemainesAffichees() : DomaineInitial);
      // On the weekly planning the card's weeks are those of the line it is dragged over.
      TypeDomaineHebdomadaire semaines = semaine ? g->SemainesAffichees() : Bloc->Domaine();
      // The line index is checked against the grid, since the drag may be outside its lines; the
      // card's own weeks then remain.
      if (!semaine && Drag() != nullptr && Drag()->Bande >= 0 && Drag()->Bande < g->NombreJournees())
        semaines = g->Journee(Drag()->Bande)->Semaines();
      ctx->GetQuotidien().AfficherPlaceProvisoireFicheCoursParSemaine(g->FicheCours->Cours, essai.Place, essai.Duree,
                                                                      Quinzaine, semaines);
      break;
    }
    default: {
      if (ctx->FicheCours.Cours.GetNombreElements() != 1) break;
      const std::uint32_t cours = ctx->FicheCours.Cours.Element(1);
      // Children are shifted only if the start has moved. Lengthening a card at its end leaves
      // them where they are.
      if (zoom != nullptr)
        essayer(cours, Place != PlaceInitiale,
                [](TCustomGrilleZoom& grille, std::uint32_t c, const TypeDomaineHebdomadaire& semaines) {
                  static_cast<TGrilleZoom&>(grille).EvaluerPlaces(c, semaines);
                });
      // Exactly one of the two runs: ApercuRemplacement refreshes the course form itself, with the
      // target room in it.
      if (Remplacement != nullptr && Remplacement->SalleCible != Remplacement->SallePresente)
        ApercuRemplacement();
      else
        ctx->GetFenetreFicheCours().Rafraichir();
      IAffichagesGrilles& affichages = ctx->GetAffichages();
      if (affichages.GrilleZoomOuverte()) affichages.ActualiserTraitementGrilleZoom("TtActualiserPiedsDeColonne");
      break;
    }
  }
  if (g->Surface() != nullptr) g->Surface()->update();
}

// Shows the target room in the course form for the moment, then gives it the present room again,
// as nothing has been written yet.
void TBlocShape::ApercuRemplacement() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || Remplacement == nullptr) return;
  IFicheCoursGrilles& fiche = ctx->GetFenetreFicheCours();
  // Works on a copy, because the events processed below can run code that changes or frees
  // Remplacement.
  const TRemplacementSalle r = *Remplacement;
  fiche.AfficherRessourceEntree(r.GenreJournee, r.SallePresente, r.SalleCible);
  fiche.Rafraichir();
  // Lets the form paint before the room is set back. User input is held back, so no further mouse
  // step of the drag can enter here in the middle of the preview.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  fiche.AfficherRessourceEntree(r.GenreJournee, r.SallePresente, r.SallePresente);
}

// Writes the room change prepared by PreparerRemplacement and does nothing if the target is the
// present room. On a refusal the user gets a message and the two rooms stay different, so the
// change still counts as pending.
void TBlocShape::AppliquerRemplacement() {
  TCustomGrilleZoom* g = GrilleZoom();
  if (g == nullptr || Remplacement == nullptr || Remplacement->SalleCible == Remplacement->SallePresente) return;
  const std::uint32_t refus =
      AppliquerRemplacementSalle(g->Base(), Remplacement->Cours, Remplacement->SallePresente, Remplacement->SalleCible);
  if (refus != 0) {
    std::string texte;
    TraduireCle("WinGrillModificationImpossible", texte);
    (void)AfficherMessage(true, texte.empty() ? std::string("WinGrillModificationImpossible") : texte, {}, 5, MDBOk);
    return;
  }
  // The course now holds the target room: no room change is previewed any more.
  Remplacement->SallePresente = Remplacement->SalleCible;
  if (auto* zoom = dynamic_cast<TGrilleZoom*>(g)) zoom->DemanderActualisation();
}

}  // namespace brevanor
