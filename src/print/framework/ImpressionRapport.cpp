/*
 * Lays out printables block by block on the pages of a report. TRapport::Preparer starts the
 * target, whose Debuter comes back to Calculer: this makes the unit converter, opens the first
 * page and runs the Paginer of each registered printable in turn. Paginer asks its printable for a
 * block size, reserves the room, draws, and frees the block before the next one. All printables
 * share the report's cursor, its single block and its pages. The converter exists from Calculer to
 * Terminer, and measuring outside that span throws. Failures travel as exceptions, which
 * TGestionnaireExceptionImpression sorts.
 */
#include "print/framework/ImpressionRapport.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionDessin.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleRapport, TObject)
BV_DEFINIR_CLASSE(TImprimable, TObject)
BV_DEFINIR_CLASSE(TRapport, TObject)

namespace {

constexpr TChaineDeRessource RS_InterruptionImpression{"ImpressionUtil_RS_InterruptionImpression",
                                                       "Interruption impression utilisateur"};
constexpr TChaineDeRessource RS_BlocVerrouille{"ImpressionRapport_RS_BlocVerrouille",
                                               "Bloc verrouillé demandé pour impression"};
constexpr TChaineDeRessource RS_HorsImpression{"ImpressionRapport_RS_HorsImpression", "Aucune impression en cours"};

// An owned object replaced, unless the one given is the one held (then kept, owned once).
template <class T>
void rapportRemplacer(TPossede<T>& detenu, TPossede<T> nouveau) {
  // Both owners hold the same object here, so the new one lets go without destroying it.
  if (nouveau.get() == detenu.get()) (void)nouveau.release();
  else detenu = std::move(nouveau);
}

std::string rapportTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Columns x rows of the copies of a sheet in portrait, by count.
struct rapportDisposition {
  std::int32_t Jusqua, Colonnes, Lignes;
};
// CalculerDisposition takes the first row that is large enough, so the counts must stay in rising
// order and end at the 64 it accepts.
constexpr rapportDisposition rapportDispositions[] = {
    {1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 2, 2},   {6, 2, 3},   {8, 2, 4},   {9, 3, 3},
    {10, 2, 5},  {12, 3, 4},  {15, 3, 5},  {16, 4, 4},  {18, 3, 6},  {20, 4, 5},  {25, 5, 5},
    {36, 6, 6},  {49, 7, 7},  {64, 8, 8}};

}  // namespace

std::string TexteInterruptionImpression() { return TexteRessource(RS_InterruptionImpression); }

// ---- Exception handler

bool TGestionnaireExceptionImpression::Traiter(const TAfficherMessageImp& afficher) const {
  // A bare throw with no exception in flight would end the program, so this is tested first.
  if (!std::current_exception()) return false;
  const auto montrer = [&](const std::string& texte, const std::string& titre) {
    if (afficher) afficher(texte, titre);
  };
  try {
    // Throws the current exception again to sort it by type, so Traiter has to be called from
    // within a catch block. Handlers are tried from top to bottom: a derived type must stand
    // before its base.
    throw;
  } catch (const EExceptionImpressionInterruption&) {
    // An interruption counts as handled, with nothing to show.
    return true;
  } catch (const EExceptionImpressionAucuneDonnee& e) {
    montrer(e.what(), "");
    return true;
  } catch (const EExceptionImpressionImpossibleEspace& e) {
    const std::string detail = e.what();
    // With no detail the text stays empty and the title alone carries the message; this is the
    // case for the one Paginer throws.
    montrer(detail.empty() ? std::string() : rapportTraduit("ImpressionUtilEspaceRestreint") + "\r\n" + detail,
            rapportTraduit("ImpressionUtilImpressionImpossible"));
    return true;
  } catch (const EExceptionImpressionErreur&) {
    return true;
  } catch (const EExceptionImpressionAnnoncee& e) {
    montrer(e.what(), "");
    return true;
  } catch (...) {
    // An unknown exception is neither shown nor taken as handled; the caller gets false and
    // decides.
    return false;
  }
}

// ---- Target

void TCibleRapport::Construire() { Options = CreerOptions(); }

void TCibleRapport::NouveauDocument(std::int32_t page) {
  bool nouveau = false;
  std::string nom;
  // Without a current printable the name stays empty.
  if (TImprimable* i = Rapport->ImprimableCourant()) nom = i->GetNomDocument(page, nouveau);
  if (Documents.NombreDocuments() == 0) Documents.AjouterDocument(nom);
  Documents.AjouterPage(page);
}

void TCibleRapport::Debuter() { Rapport->Calculer(); }
void TCibleRapport::Terminer() { Rapport->Terminer(); }
// Null when the options are of another kind.
TOptionsCibleEmail* TCibleRapport::OptionsEmail() const { return dynamic_cast<TOptionsCibleEmail*>(Options.get()); }

// ---- Printable

TImprimable::TImprimable(TRapport& rapport) : Rapport(rapport), options_(CreerPossede<TOptionsImprimable>()) {
  // The order of construction is the order of printing, and also the number under which the
  // options are stored.
  Rapport.AjouterImprimable(this);
}

void TImprimable::AvantDestruction() {
  Reinitialiser();
  Rapport.RetirerImprimable(this);
}

void TImprimable::SetOptions(TPossede<TOptionsImprimable> options) { rapportRemplacer(options_, std::move(options)); }

// By default a block takes the whole body of the page, so each element gets a page to itself.
void TImprimable::DemanderBloc(bool, bool, std::uint8_t& drapeaux, TTailleImp& taille) {
  drapeaux = BlocHauteurEntiere;
  taille = Rapport.Zone;
}

void TImprimable::Commencer() {
  Rapport.InitialiserProgression(0);
  Reinitialiser();
}

// From mode 3 up, the end of the elements is enough, whether or not there are renvois and whatever
// SansRenvois says. Modes 1 and 2 need renvois that are not switched off; mode 0 never gives a
// block of them.
bool TImprimable::EstBlocRenvois() {
  const std::uint8_t mode = Options().GestionRenvois;
  if (mode >= 3) return EstFini();
  return (mode == 1 || mode == 2) && ARenvois() && !Options().SansRenvois;
}

void TImprimable::LireOptions(TProprietes& sac) {
  TProprietes* noeud = sac.Lire("OptionsImprimable").Proprietes();
  Options().LireProprietes(*noeud);
}

void TImprimable::EcrireOptions(TProprietes& sac) {
  // A new node is put in first and then looked up again, so the keys go into the node the bag
  // holds and none remain from an earlier write.
  sac.Modifier("OptionsImprimable", ValeurPropProprietes(CreerPossede<TProprietes>()));
  Options().EcrireProprietes(*sac.Lire("OptionsImprimable").Proprietes());
}

// Paginer loops as long as this is true. Suivant must therefore reach the end of the elements at
// some point, and drawing the renvois must make ARenvois false.
bool TImprimable::ResteAImprimer() { return !EstFini() || (ARenvois() && !Options().SansRenvois); }

// Each turn handles one element or one block of renvois: ask for a size, reserve, turn the page if
// needed, draw, then keep or give back the room. Returns whether any block was kept.
bool TImprimable::Paginer() {
  // fini tells whether the last block was kept, debutPage whether this printable has yet to keep a
  // block on the page, and pageOuverteIci whether it opened a page itself. Together they decide at
  // the end if the last page goes.
  bool dessine = false, fini = true, debutPage = true, renvois = false, pageOuverteIci = false;
  TBlocImpression* bloc = nullptr;
  std::uint8_t drapeaux = 0;
  TTailleImp taille;
  // A block still held on any exit is released, the cursor kept.
  struct Garde {
    TRapport& r;
    // Held by reference, so the guard sees the pointer as it is on exit. LibererBloc sets it to
    // null, which prevents a second release.
    TBlocImpression*& b;
    ~Garde() {
      if (b != nullptr) r.LibererBloc(b, false);
    }
  } garde{Rapport, bloc};
  // Uses the size and flags of the latest DemanderBloc, which must have run before.
  const auto reserver = [&] {
    bloc = Rapport.ReserverBloc(taille, &Options().Gouttieres, (drapeaux & BlocNouvelleLigne) != 0);
  };
  // Replaces the size asked for by the whole body, the fallback for a block too large for any
  // page.
  const auto reserverCorps = [&] {
    Rapport.CalculerTailleBloc(1, 1, taille, &Options().Gouttieres);
    reserver();
  };
  const auto nouvellePage = [&] {
    Rapport.NouvellePage(false);
    pageOuverteIci = debutPage = true;
    // A new page may be the turn of the renvois, and a block at the top of a page may need another
    // size, so both questions are asked again before reserving.
    renvois = EstBlocRenvois();
    DemanderBloc(true, renvois, drapeaux, taille);
    reserver();
  };
  Commencer();
  while (ResteAImprimer()) {
    DemanderBloc(debutPage, renvois, drapeaux, taille);
    // An element with nothing to print is passed over before any room is taken. EstFini is tested
    // so that Suivant is not called past the end.
    if ((drapeaux & BlocRienAImprimer) && !renvois && !EstFini()) {
      fini = false;
      Suivant();
      continue;
    }
    reserver();
    if (EstFini() && debutPage && EstBlocRenvois()) {
      // The block just reserved was asked for as an element; its room is given back and a block of
      // renvois is asked for in its place.
      if (bloc != nullptr) Rapport.LibererBloc(bloc, true);
      renvois = true;
      DemanderBloc(debutPage, true, drapeaux, taille);
      reserver();
    } else if (!debutPage && (bloc == nullptr || (drapeaux & BlocNouvellePage))) {
      // The block must be released before the page is turned, since ReserverBloc throws while one
      // is held. The cursor need not go back, as this page is being left.
      if (bloc != nullptr) Rapport.LibererBloc(bloc, false);
      nouvellePage();
    }
    if (bloc == nullptr) {
      reserverCorps();
      // Even the whole body finds no room on a page that holds blocks (a later printable
      // starting under the one before): its block goes to a new page.
      if (bloc == nullptr && Rapport.PageOccupee()) {
        nouvellePage();
        if (bloc == nullptr) reserverCorps();
      }
      // Not even the whole body can be reserved on a page without blocks, so going on would never
      // succeed.
      if (bloc == nullptr) throw EExceptionImpressionImpossibleEspace("");
    }
    // The canvas is null when no page is open for drawing.
    if (bloc->Canevas != nullptr) bloc->Canevas->Police.Nom = Options().Police.Nom;
    if (renvois) {
      DessinerRenvois(*bloc, !Options().EstRenvoisParBloc);
      fini = true;
      renvois = false;  // the next block is an element again
    } else if (EstFini()) {
      // The elements are used up but this is not a block of renvois: it is kept without drawing.
      // The next page turn asks EstBlocRenvois again.
      fini = true;
    } else {
      fini = false;
      try {
        fini = DessinerBloc(*bloc, debutPage);
      } catch (const EExceptionImpressionErreur&) {
        // An EExceptionImpressionErreur costs only its own element: the block is given back and
        // the loop goes on. Other exceptions leave Paginer, and the guard releases the block.
        fini = false;
      }
      // Moves on after a failure too, so a failing element is not tried again.
      Suivant();
    }
    if (fini) {
      dessine = true;
      debutPage = false;
      // A block not meant to fill its height gives back what it left unused. This comes before the
      // release, which sets the pointer to null.
      if (!(drapeaux & BlocHauteurEntiere)) Rapport.ValiderHauteurBloc(*bloc);
      Rapport.LibererBloc(bloc, false);
    } else {
      // Nothing was kept, so the cursor goes back and the next element can use the same room.
      Rapport.LibererBloc(bloc, true);
    }
  }
  // The empty page this printable opened last goes (never a page that holds another's blocks).
  if (!fini && debutPage && pageOuverteIci) Rapport.SupprimerDernierePage();
  return dessine;
}

// Takes the margins off without a limit, so a small rectangle may end up empty or reversed; the
// text methods below test Vide before drawing.
void TImprimable::AppliquerMarges(TRect& r) const {
  const auto& c = Rapport.Convertisseur();
  const TMarges& m = Options().MargesInternes;
  r.Left += m.MargeEnPixels(0, c);
  r.Top += m.MargeEnPixels(1, c);
  r.Right -= m.MargeEnPixels(2, c);
  r.Bottom -= m.MargeEnPixels(3, c);
}

// Unlike AppliquerMarges, never lets the edges cross: a width of 10 from 0 with margins of 6 gives
// left 6 and right max(4, 6) = 6, a width of zero. Each pair is applied only if its flag is set.
void TImprimable::RetirerMarges(const TRect& r, bool horizontal, TRect& resultat, bool vertical) const {
  const auto& c = Rapport.Convertisseur();
  const TMarges& m = Options().MargesInternes;
  resultat = r;
  if (horizontal) {
    resultat.Left = std::min(r.Left + m.MargeEnPixels(0, c), r.Right);
    resultat.Right = std::max(r.Right - m.MargeEnPixels(2, c), resultat.Left);
  }
  if (vertical) {
    resultat.Top = std::min(r.Top + m.MargeEnPixels(1, c), r.Bottom);
    resultat.Bottom = std::max(r.Bottom - m.MargeEnPixels(3, c), resultat.Top);
  }
}

void TImprimable::DessinerTexte(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte) const {
  TRect zone = r;
  AppliquerMarges(zone);
  if (!zone.Vide()) TDessinImp::DessinerTexte(c, zone, points, raccourcir, vertical, horizontal, texte);
}

void TImprimable::DessinerTexteAjuste(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                      std::uint8_t vertical, std::uint8_t horizontal, std::int32_t minimum,
                                      std::string_view texte) const {
  TRect zone = r;
  AppliquerMarges(zone);
  if (zone.Vide()) return;
  // A minimum of 0 stands for the smallest size of the printable's own font.
  if (minimum == 0) minimum = Options().Police.GetTailleMinPixels(Rapport.Convertisseur());
  TDessinImp::DessinerTexteAjuste(c, zone, points, raccourcir, vertical, horizontal, minimum, texte);
}

void TImprimable::DessinerTexteVertical(TCanevasImp& c, const TRect& r, std::string_view points, bool raccourcir,
                                        std::uint8_t vertical, std::uint8_t horizontal, std::string_view texte) const {
  TRect zone = r;
  AppliquerMarges(zone);
  if (!zone.Vide()) TDessinImp::DessinerTexteVertical(c, zone, points, raccourcir, vertical, horizontal, texte);
}

// Shrinks around the centre: a ratio of 0.5 on a width of 100 takes 25 off each side and leaves
// 50. The limits keep the edges from crossing; a ratio above 1 enlarges the rectangle.
void TImprimable::Reduire(TRect& r, double ratio) {
  const std::int32_t dx = ArrondiImp((1 - ratio) * r.Largeur() / 2), dy = ArrondiImp((1 - ratio) * r.Hauteur() / 2);
  const TRect a = r;
  r.Left = std::min(a.Left + dx, a.Right);
  r.Right = std::max(a.Right - dx, r.Left);
  r.Top = std::min(a.Top + dy, a.Bottom);
  r.Bottom = std::max(a.Bottom - dy, r.Top);
}

void TImprimable::SetHauteurLigneTexte(TBlocImpression& bloc, double ratio) const {
  const auto& c = Rapport.Convertisseur();
  // The sign of the font height is dropped, as only its size counts here. Without a canvas the
  // line is made of the margins alone.
  const std::int32_t police = bloc.Canevas != nullptr ? std::abs(bloc.Canevas->Police.Hauteur) : 0;
  // A ratio under 1 counts as 1. A font of 20 with margins of 3 and 3 gives 26, and a ratio of 1.5
  // gives 39.
  const double h = std::max(ratio, 1.0) *
                   (police + Options().MargesInternes.MargeEnPixels(1, c) + Options().MargesInternes.MargeEnPixels(3, c));
  bloc.HauteurLigne = static_cast<std::int32_t>(std::floor(h + 0.5));
}

// ---- Report

TRapport::TRapport(TContexteImpression& contexte)
    : Contexte(contexte), bloc_(CreerPossede<TBlocImpression>()), options_(CreerPossede<TOptionsRapport>()) {}

// The printables go first, while the list they withdraw from still exists. The loop ends only
// because each Free leads to RetirerImprimable, which shortens the list.
TRapport::~TRapport() {
  // The printables still registered withdraw as they go.
  while (!imprimables_.empty()) imprimables_.back()->Free();
  pages_.clear();
  Contexte.Convertisseur.reset();
}

void TRapport::RetirerImprimable(TImprimable* imprimable) {
  std::erase(imprimables_, imprimable);
  // Otherwise a new page could ask a destroyed printable for the name of its document.
  if (courant_ == imprimable) courant_ = nullptr;
}

// The target has to be set before Preparer, Executer or SetPagesAImprimer, which all work through
// it. Returns the report so that calls can be chained.
TRapport& TRapport::SetCible(TCibleRapport* cible, std::uint8_t numero) {
  cible_ = cible;
  numeroCible_ = numero;
  return *this;
}

void TRapport::SetOptions(TPossede<TOptionsRapport> options) { rapportRemplacer(options_, std::move(options)); }

void TRapport::Preparer() {
  cible_->Debuter();
  FermerPages();
}

bool TRapport::Executer() { return cible_->Executer(); }
void TRapport::TerminerCible() { cible_->Terminer(); }

void TRapport::Calculer() {
  try {
    cible_->EcrireParametres();
    // Must come before the first page and the layout, as Convertisseur throws until it is set.
    Contexte.Convertisseur = cible_->CreerConvertisseurUnites();
    // With true there is no earlier page to end.
    NouvellePage(true);
    Imprimer(false);
  } catch (...) {
    // On failure the pages are freed and the target gets its parameters back before the exception
    // goes on to the caller.
    Terminer();
    Contexte.Convertisseur.reset();
    throw;
  }
}

void TRapport::Terminer() {
  LibererPages(false);
  Contexte.Convertisseur.reset();
  // Terminer may run on a report that was never given a target.
  if (cible_ != nullptr) {
    cible_->RestaurerParametres();
    cible_->Documents.Vider();
  }
  courant_ = nullptr;
}

// Pages count from 1; a number out of range gives null.
TPageEnregistree* TRapport::GetPage(std::int32_t n) const {
  return n >= 1 && n <= NombrePages() ? pages_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// An open sub-page comes before the last page. Null once the pages are closed, and ReserverBloc
// then hands out a block without a canvas.
TCanevasImp* TRapport::GetCanvas() const {
  if (sousPageOuverte_ && sousPage_) return sousPage_.get();
  return pagesOuvertes_ && !pages_.empty() ? pages_.back().get() : nullptr;
}

void TRapport::SetPagesAImprimer(std::int32_t premiere, std::int32_t derniere) {
  cible_->Documents.PremierePage = premiere;
  cible_->Documents.DernierePage = derniere;
}

// Counts from 0, unlike GetPage; an index out of range gives null.
TImprimable* TRapport::GetImprimable(std::int32_t i) const {
  return i >= 0 && i < NombreImprimables() ? imprimables_[static_cast<std::size_t>(i)] : nullptr;
}

const TConvertisseurUnitesImp& TRapport::Convertisseur() const {
  if (!Contexte.Convertisseur) throw EExceptionImpression(TexteRessource(RS_HorsImpression));
  return *Contexte.Convertisseur;
}

void TRapport::Imprimer(bool premierSeulement) {
  CalculerMiseEnPage();
  bool resultat = false;
  // A copy: a printable may withdraw while it paginates.
  const std::vector<TImprimable*> imprimables = imprimables_;
  for (std::size_t i = 0; i < imprimables.size(); ++i) {
    courant_ = imprimables[i];
    // NouvellePage does not start page 1 itself. It is started here, once courant_ names the
    // printable it belongs to.
    if (i == 0) DebuterPage();
    if (premierSeulement) {
      // Only the start of the first page was wanted, so nothing is paginated and no printable
      // stays current.
      courant_ = nullptr;
      return;
    }
    // Paginer stands on the left of the "or" so that it runs even when an earlier printable has
    // already drawn something.
    resultat = imprimables[i]->Paginer() || resultat;
  }
  // Also reached when no printable is registered. Calculer cleans up and passes the exception on.
  if (!resultat) throw EExceptionImpressionAucuneDonnee(rapportTraduit("ImpressionMecanismeAucuneDonneeAImprimer"));
  // Ends the last page, which no later NouvellePage will close.
  TerminerPage();
}

void TRapport::LireOptions(TProprietes& sac) {
  options_->LireProprietes(*sac.Lire("OptionsRapport").Proprietes());
  // Nodes are numbered from 1 in order of registration, so the printables must be registered in
  // the same order as when the bag was written.
  for (std::int32_t i = 0; i < NombreImprimables(); ++i)
    imprimables_[static_cast<std::size_t>(i)]->LireOptions(*sac.Lire("Imprimable" + std::to_string(i + 1)).Proprietes());
}

bool TRapport::EcrireOptions(TProprietes& sac) {
  // Each node is written anew, so that a bag written before takes the options again.
  const auto noeud = [&](const std::string& nom) {
    sac.Modifier(nom, ValeurPropProprietes(CreerPossede<TProprietes>()));
    return sac.Lire(nom).Proprietes();
  };
  try {
    options_->EcrireProprietes(*noeud("OptionsRapport"));
    for (std::int32_t i = 0; i < NombreImprimables(); ++i)
      imprimables_[static_cast<std::size_t>(i)]->EcrireOptions(*noeud("Imprimable" + std::to_string(i + 1)));
  } catch (const std::exception&) {
    // The nodes written before the failure stay in the bag.
    return false;
  }
  return true;
}

// Takes the first row that holds n copies: 5 uses the row for 6, 2 columns by 3 rows, and
// landscape swaps them to 3 by 2. A count outside 1 to 64 gives 1 by 1.
TTailleImp TRapport::CalculerDisposition(std::int32_t n, bool paysage) const {
  TTailleImp d{1, 1};
  if (n >= 1 && n <= 64)
    for (const auto& r : rapportDispositions)
      if (n <= r.Jusqua) {
        d = {r.Colonnes, r.Lignes};
        break;
      }
  if (paysage) std::swap(d.Largeur, d.Hauteur);
  return d;
}

// ---- Blocks

void TRapport::InitialiserCurseur() {
  curseur_ = {Origine.X, Origine.Y, Origine.Y};
  // A saved bottom of -1 means that there is no cursor to go back to.
  curseurSauve_.BasLigne = -1;
}

// Any block kept moves the cursor right or its line down, unless the block has no size.
bool TRapport::PageOccupee() const { return curseur_.X > Origine.X || curseur_.BasLigne > Origine.Y; }

// Tries the place beside the last block, then the start of a new line, and returns null if neither
// fits. In a zone 1000 wide, blocks of 300 with a gutter of 20 start at 0, 320 and 640; the fourth
// would end at 1260 and goes to the next line.
TBlocImpression* TRapport::ReserverBloc(TTailleImp taille, const TGouttieres* gouttieres, bool nouvelleLigne) {
  if (verrouille_) throw EExceptionImpression(TexteRessource(RS_BlocVerrouille));
  // Saved before any change, so that LibererBloc can undo this reservation.
  curseurSauve_ = curseur_;
  const bool avecGouttieres = gouttieres != nullptr && Contexte.Convertisseur;
  const std::int32_t gh = avecGouttieres ? gouttieres->MargeEnPixels(0, *Contexte.Convertisseur) : 0;
  const std::int32_t gv = avecGouttieres ? gouttieres->MargeEnPixels(1, *Contexte.Convertisseur) : 0;
  const std::int64_t droiteZone = static_cast<std::int64_t>(Origine.X) + Zone.Largeur;
  const std::int64_t basZone = static_cast<std::int64_t>(Origine.Y) + Zone.Hauteur;
  TRect r;
  // Gutters go between blocks only, never before the first of a line or above the first line.
  r.Left = curseur_.X + (curseur_.X > Origine.X ? gh : 0);
  r.Top = curseur_.HautLigne + (curseur_.HautLigne > Origine.Y ? gv : 0);
  r.Right = r.Left + taille.Largeur;
  r.Bottom = r.Top + taille.Hauteur;
  if (!nouvelleLigne && r.Right <= droiteZone && r.Bottom <= basZone) {
    // Kept for ValiderHauteurBloc, which may lower the height of this block but not that of its
    // neighbours.
    basLigneAvantBloc_ = curseur_.BasLigne;
    curseur_.X = r.Right;
    curseur_.BasLigne = std::max(curseur_.BasLigne, r.Bottom);
  } else {
    r.Left = Origine.X;
    r.Top = curseur_.BasLigne + (curseur_.BasLigne > Origine.Y ? gv : 0);
    r.Right = r.Left + taille.Largeur;
    r.Bottom = r.Top + taille.Hauteur;
    if (r.Right > droiteZone || r.Bottom > basZone) {
      // The page is full: the cursor has not moved, so the saved one is marked as unusable.
      curseurSauve_.BasLigne = -1;
      return nullptr;
    }
    basLigneAvantBloc_ = r.Top;
    // The new line's top is stored as the bottom of the line before, without the gutter, which is
    // added each time a block is placed beside.
    curseur_ = {r.Right, curseur_.BasLigne, r.Bottom};
  }
  TCanevasImp* canevas = GetCanvas();
  if (canevas != nullptr) canevas->SupprimerDecoupage();
  bloc_->Initialiser(canevas, r);
  // The report has a single block object that every reservation fills again, so a second one must
  // wait for LibererBloc.
  verrouille_ = true;
  return bloc_.get();
}

void TRapport::LibererBloc(TBlocImpression*& bloc, bool restaurer) {
  verrouille_ = false;
  // With restaurer the room goes back to the next block; without it the cursor stays and the saved
  // one is dropped.
  if (restaurer && curseurSauve_.BasLigne != -1) curseur_ = curseurSauve_;
  else curseurSauve_.BasLigne = -1;
  bloc = nullptr;
}

// Replaces the bottom set from the height asked for by the one really used. It applies to the
// latest reservation, so it must run before the next.
void TRapport::ValiderHauteurBloc(const TBlocImpression& bloc) {
  // The line of blocks keeps the bottom of the blocks beside this one.
  curseur_.BasLigne = std::max(basLigneAvantBloc_, bloc.BasUtilise());
}

void TRapport::DiviserZone(std::int32_t colonnes, std::int32_t lignes, TTailleImp& taille, TTailleImp zone,
                           const TGouttieres* gouttieres, const TConvertisseurUnitesImp& c) {
  const std::int32_t gh = gouttieres != nullptr ? gouttieres->MargeEnPixels(0, c) : 0;
  const std::int32_t gv = gouttieres != nullptr ? gouttieres->MargeEnPixels(1, c) : 0;
  // At least one column and one row, which also avoids a division by zero.
  colonnes = std::max(colonnes, 1), lignes = std::max(lignes, 1);
  // One gutter fewer than columns: 1000 in 3 columns with gutters of 20 gives (1000 - 40) / 3 =
  // 320. A remainder is dropped, so the blocks do not exceed the zone.
  taille.Largeur = (zone.Largeur - gh * (colonnes - 1)) / colonnes;
  taille.Hauteur = (zone.Hauteur - gv * (lignes - 1)) / lignes;
}

void TRapport::CalculerTailleBloc(std::int32_t colonnes, std::int32_t lignes, TTailleImp& taille,
                                  const TGouttieres* gouttieres) const {
  DiviserZone(colonnes, lignes, taille, Zone, gouttieres, Convertisseur());
}

// ---- Progress

void TRapport::InitialiserProgression(std::int32_t n) {
  if (Progression == nullptr) return;
  Progression->SetValeurMin(0);
  Progression->SetValeur(0);
  // A negative count becomes 0; converted to unsigned as it is, it would be a huge maximum.
  Progression->SetValeurMax(static_cast<std::uint32_t>(std::max(n, 0)));
}

void TRapport::AvancerProgression() {
  if (Progression == nullptr) return;
  // A stop asked for by the user leaves the printing loops as an exception, which Traiter accepts
  // without a message.
  if (Progression->EstInterrompu()) throw EExceptionImpressionInterruption(TexteRessource(RS_InterruptionImpression));
  Progression->Avancer(1);
  // Lets waiting messages through during a long print, so that a request to stop can be seen at
  // the next call.
  Progression->TraiterMessagesEnAttente();
}

void TRapport::SetTexteProgression(const std::string& texte) {
  if (Progression != nullptr) Progression->SetMessage(texte);
}
void TRapport::SetInfoProgression(const std::string& texte) {
  if (Progression != nullptr) Progression->SetTexteInfoProgression(texte);
}
void TRapport::AfficherProgression() {
  if (Progression != nullptr) Progression->Afficher();
}
void TRapport::MasquerProgression() {
  if (Progression != nullptr) Progression->Masquer();
}

// To be called from a catch block, since Traiter looks at the exception being handled.
bool TRapport::TraiterException() const { return gestionnaire_.Traiter(Contexte.AfficherMessage); }

// ---- Pages

void TRapport::AjouterPage() {
  pages_.push_back(cible_->CreerPage());
  pagesOuvertes_ = true;
}

void TRapport::NouvellePage(bool debut) {
  // The old page is ended before the new one is added, while GetCanvas still gives the old one.
  if (!debut && NombrePages() > 0) TerminerPage();
  AjouterPage();
  // From the second page on, the page is started here; the first is left to Imprimer.
  if (NombrePages() >= 2) DebuterPage();
}

void TRapport::SupprimerDernierePage() {
  if (!pages_.empty()) pages_.pop_back();
}

// Closes drawing and drops the sub-page in both cases; with canevasSeuls the finished pages are
// kept.
void TRapport::LibererPages(bool canevasSeuls) {
  pagesOuvertes_ = false;
  sousPage_.reset();
  sousPageOuverte_ = false;
  if (!canevasSeuls) pages_.clear();
}

}  // namespace brevanor
