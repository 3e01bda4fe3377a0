// The forecast structure window's logic.
#include "forecast/windows/models/FenetreStructurePrev.h"

#include <algorithm>

#include "core/services/Qo.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/forecast/TransactionsPrevision.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

using A = ActionStructure;

// Decides what the forecast structure grid displays and what a click on a cell does, either by MEF
// or by class. ParClasse reads that mode from the base's settings, and the answer picks the column
// table whose action drives Cliquer. Edits ask for a value first, then write through Appliquer,
// which runs the orders as one unit and reports a refusal. Actualiser passes the session's level,
// expansion and subject display to the row builder and prunes the selection. Rows may be rebuilt
// after a change, so the click handlers copy a row before editing it.
constexpr std::array<TColonneStructure, NombreColonnesStructure> fspColonnesMEF{{
    {"ColMatiere", 210, "FicStructurePRVHintColMatiere", A::Basculer},
    {"ColDiscipline", 120, "FicStructurePRVHintColDiscipline", A::DialogueDisciplines},
    {"ColClasse", 140, "FicStructurePRVHintColMef", A::Basculer},
    {"ColEffectif", 60, "FicStructurePRVHinColEffectift", A::DetailMEF},
    {"ColPonderation", 50, "FicStructurePRVHintColPonderation", A::DetailMEF},
    {"ColDureeClasse", 50, "FicStructurePRVHintColDureeClasse", A::DetailMEF},
    {"ColNombreClasses", 50, "FicStructurePRVHintColNombreClasses", A::SaisieNombreClasses},
    {"ColDureeDedoublee", 50, "FicStructurePRVHintColDureeDedoublee", A::Basculer},
    {"ColDureeReduite", 50, "FicStructurePRVHintColDureeReduite", A::Basculer},
    {"ColNombreGroupes", 50, "FicStructurePRVHintColNombreGroupes", A::SaisieNombreGroupes},
    {"ColBesoins", 70, "FicStructurePRVHintColBesoins", A::Basculer},
    {"ColBesoinsPonderes", 70, "FicStructurePRVHintColBesoinsPonderes", A::Basculer},
}};
// Cliquer indexes this table by column number, as it does the MEF one, so the entries must stay in
// the order of the ColS constants. By class, the headcount is typed, the discipline is picked
// directly, and the group count column sets the number of structures.
constexpr std::array<TColonneStructure, NombreColonnesStructure> fspColonnesClasse{{
    {"ColMatiere", 210, "FicStructurePRVHintColMatiere", A::Basculer},
    {"ColDiscipline", 120, "FicStructurePRVHintColDiscipline", A::ChoixDiscipline},
    {"ColClasse", 140, "FicStructurePRVHinColClasse", A::Basculer},
    {"ColEffectif", 60, "FicStructurePRVHinColEffectift", A::SaisieEffectif},
    {"ColPonderation", 50, "FicStructurePRVHintColPonderation", A::Basculer},
    {"ColDureeClasse", 50, "FicStructurePRVHintColDureeClasse", A::Basculer},
    {"ColNombreClasses", 50, "FicStructurePRVHintColNombreClasses", A::Basculer},
    {"ColDureeDedoublee", 50, "FicStructurePRVHintColDureeDedoublee", A::Basculer},
    {"ColDureeReduite", 50, "FicStructurePRVHintColDureeReduite", A::Basculer},
    {"ColNombreGroupes", 50, "FicStructurePRVHintColNombreGroupes", A::SaisieNombreStructures},
    {"ColBesoins", 70, "FicStructurePRVHintColBesoins", A::Basculer},
    {"ColBesoinsPonderes", 70, "FicStructurePRVHintColBesoinsPonderes", A::Basculer},
}};

std::string fspTexte(std::string_view cle) { return TraduireOuCle(cle); }

// For orders on one record whose single value goes in parameter 0.
bool fspExecuter(const TGenreTable& genre, TNetBase* base, const char* ordre, std::uint32_t numero, std::uint32_t valeur,
                 TResultatParCode** r) {
  return ExecuterSurArticleGenre(genre, base, ordre, numero, r, 0,
                                 [valeur](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, valeur); });
}

// The smallest class or group size of a forecast structure (0 when it has no relation).
TCalculNombreStructures& fspCalcul() {
  // A local static is built on first use, so the function can be installed before this source's
  // other globals are ready. There is one for the whole process, whatever the base.
  static TCalculNombreStructures calcul;
  return calcul;
}

std::uint32_t fspTaille(TNetBase* base, std::uint32_t structure, bool parGroupe) {
  TNetGenre* t = TStructurePRV::Table(base);
  // The two minimum readers take no structure number: they work on the table's current record, so
  // the move must succeed first.
  if (t == nullptr || !t->AllerA(structure)) return 0;
  const std::uint32_t v =
      parGroupe ? TStructurePRV::EffectifParGroupeMinimum(base) : TStructurePRV::EffectifParClasseMinimum(base);
  // The largest 32-bit value is turned into 0, which leaves Hint a single value to test for a size
  // that is not defined.
  return v == 0xFFFFFFFFu ? 0 : v;
}

}  // namespace

// Replaces the function installed before. Installing an empty one makes CalculPossible answer
// false.
void InstallerCalculNombreStructures(TCalculNombreStructures calcul) { fspCalcul() = std::move(calcul); }
bool CalculNombreStructuresInstalle() { return static_cast<bool>(fspCalcul()); }

const std::array<TColonneStructure, NombreColonnesStructure>& ColonnesStructure(bool parClasse) {
  return parClasse ? fspColonnesClasse : fspColonnesMEF;
}

// The second key is a title shared by neighbouring columns, and the two numbers are the first and
// last column it spans. Columns without a shared title return null and 0, 0.
TTitreColonneStructure TitreColonneStructure(std::uint8_t colonne, bool parClasse) {
  switch (colonne) {
    case ColSMatiere: return {"WinAffStructurePrevTitreColMatiere", nullptr, 0, 0};
    case ColSDiscipline: return {"WinAffStructurePrevTitreColDiscipline", nullptr, 0, 0};
    case ColSClasse:
      return {parClasse ? "WinAffStructurePrevTitreColMefClasse" : "WinAffStructurePrevTitreColMef", nullptr, 0, 0};
    case ColSEffectif: return {"WinAffStructurePrevTitreColEffectif", nullptr, 0, 0};
    case ColSPonderation: return {"WinAffStructurePrevTitreColPonderation", nullptr, 0, 0};
    case ColSDureeClasse:
      return {"WinAffStructurePrevTitreColHeures", "WinAffStructurePrevTitreColClasses", ColSDureeClasse, ColSNombreClasses};
    case ColSNombreClasses:
      return {"WinAffStructurePrevTitreColNbClasses", "WinAffStructurePrevTitreColClasses", ColSDureeClasse,
              ColSNombreClasses};
    case ColSDureeDedoublee:
      return {"WinAffStructurePrevTitreColHDdb", "WinAffStructurePrevTitreColGroupes", ColSDureeDedoublee, ColSNombreGroupes};
    case ColSDureeReduite:
      // The reduced hours name the same span as the split hours and the group count, so the three
      // columns agree on one shared title.
      return {"WinAffStructurePrevTitreColHRed", "WinAffStructurePrevTitreColGroupes", ColSDureeDedoublee, ColSNombreGroupes};
    case ColSNombreGroupes:
      return {"WinAffStructurePrevTitreColNbGroupes", "WinAffStructurePrevTitreColGroupes", ColSDureeDedoublee,
              ColSNombreGroupes};
    case ColSBesoins: return {"WinAffStructurePrevTitreColBesoins", nullptr, 0, 0};
    // Takes the weighted needs and also any number outside the known columns.
    default: return {"WinAffStructurePrevTitreColBesPond", nullptr, 0, 0};
  }
}

// Both row builders exist from the start, because the mode is a setting that can change while the
// window is open.
TModeleStructurePrev::TModeleStructurePrev(TNetBase* base, IServicesStructurePrev* services)
    : BaseStructures(base),
      Services(services),
      Mefs(std::make_unique<TInfosAffichageStructureMefPrev>(base)),
      Classes(std::make_unique<TInfosAffichageStructureClassePrev>(base)) {}

TModeleStructurePrev::~TModeleStructurePrev() = default;

TSessionPrevision& TModeleStructurePrev::Session() { return SessionPrevision(BaseStructures); }
bool TModeleStructurePrev::Consultation() { return Servir().ConsultationSeule(); }
// The setting is read on each call and not cached, so a change made by ChoisirModeCalcul counts
// from the next call. A base of another type is treated as being in MEF mode.
bool TModeleStructurePrev::ParClasse() const {
  const auto* base = dynamic_cast<const TNetBaseZoK*>(BaseStructures);
  return base != nullptr && LireChamp<ChampModePrev1>(base->InfosLues());
}

void TModeleStructurePrev::ChargerNiveaux() {
  std::vector<std::uint32_t> positions;
  TMEF::NiveauxAvecMEF(BaseStructures, positions);
  // Several MEFs can share a level, so its position may come back more than once: 4, 2, 4 becomes
  // 2, 4. Sorting is needed because unique removes only neighbouring duplicates.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  // Cleared before the table is checked, so a missing table leaves no levels instead of those of
  // an earlier load.
  NiveauxAvecMEF.clear();
  TNetGenre* t = TNiveau::Table(BaseStructures);
  if (t == nullptr || t->Curseur() == nullptr) return;
  // Positions are turned into record numbers, and those that give 0 are dropped.
  for (const std::uint32_t p : positions)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, 3); n != 0) NiveauxAvecMEF.push_back(n);
}

std::uint32_t TModeleStructurePrev::NiveauCourant() {
  // A reference into the session, so a correction made here is remembered. With levels 3 and 7 and
  // a session level of 5, the session moves to 3; with no levels it becomes 0. ChargerNiveaux must
  // have run first.
  std::uint32_t& courant = Session().NiveauCourant;
  if (std::find(NiveauxAvecMEF.begin(), NiveauxAvecMEF.end(), courant) == NiveauxAvecMEF.end())
    courant = NiveauxAvecMEF.empty() ? 0 : NiveauxAvecMEF.front();
  return courant;
}

bool TModeleStructurePrev::ChoisirNiveau(std::size_t indice) {
  // Picking the level already shown answers false, so the caller can tell that nothing changed.
  if (indice >= NiveauxAvecMEF.size() || NiveauxAvecMEF[indice] == NiveauCourant()) return false;
  Session().NiveauCourant = NiveauxAvecMEF[indice];
  return true;
}

std::string TModeleStructurePrev::TexteNiveau(std::uint32_t niveau) const {
  return " " + TNiveau::Libelle(BaseStructures, niveau);
}

void TModeleStructurePrev::Actualiser(const std::vector<std::uint32_t>& selection) {
  const std::uint32_t niveau = NiveauCourant();
  TInfosAffichageStructurePrev& l = Lignes();
  l.Selection = selection;
  l.ModeAffichageMatiere = Session().ModeAffichageMatiereStructure;
  l.Deployer(Session().StructureDeployee);
  // The level is set once selection, display mode and expansion are in place. The pruning has to
  // follow it, since it looks for the selected structures among the rows of this level.
  l.DefinirNiveau(niveau);
  // The selection keeps only the structures that still have a row.
  std::erase_if(l.Selection, [&](std::uint32_t s) {
    // A structure whose row exists but is not visible is dropped as well, so commands on the
    // selection act on rows the user can see.
    return std::none_of(l.Lignes().begin(), l.Lignes().end(),
                        [s](const TLigneStructurePrev& r) { return r.Source == s && r.Visible; });
  });
  // The missing levels are reported first. The message about MEFs without services is for MEF
  // mode, and appears when the level has no visible row.
  Message.clear();
  if (NiveauxAvecMEF.empty())
    Message = fspTexte("FicStructurePRVVousDevezAffecterNiveauAuxMEF");
  else if (!ParClasse() && l.NombreLignesVisibles() == 0)
    Message = fspTexte("FicStructurePRVMEFSansServices") + "\r\n" + fspTexte("FicStructurePRVModifiezVosMEF") + " " +
              TNiveau::Libelle(BaseStructures, niveau);
}

// The weighting and weighted needs columns appear or disappear together.
bool TModeleStructurePrev::ColonneVisible(std::uint8_t colonne) {
  return (colonne != ColSPonderation && colonne != ColSBesoinsPonderes) || Lignes().AvecPonderation();
}

bool TModeleStructurePrev::PeutRegrouper() const { return ParClasse() && Classes->PeutRegrouper(); }
bool TModeleStructurePrev::PeutDegrouper() const { return ParClasse() && Classes->PeutDegrouper(); }

std::string TModeleStructurePrev::TexteApresCombo() const {
  return "(" + fspTexte(ParClasse() ? "FicStructurePRVTitreSelonClasse" : "FicStructurePRVTitreSelonMef") + ")";
}

bool TModeleStructurePrev::NombreStructuresModifiable(const TLigneStructurePrev& l) const {
  if (l.Genre != LigneStructureDetail) return false;
  // A structure with more than one service is an alignment, and that alone makes its count
  // editable. A detail row with Groupes 1 and GenreDuree 1 is refused with one service and
  // accepted with two.
  const bool alignement = ServicesDeStructureClassePrev(BaseStructures, l.Source).size() > 1;
  return (l.Groupes == 1 && l.GenreDuree != 1) || alignement;
}

TStyleCelluleStructure TModeleStructurePrev::Style(std::size_t ligne, std::uint8_t colonne) {
  TInfosAffichageStructurePrev& rows = Lignes();
  const TLigneStructurePrev* l = rows.Ligne(ligne);
  TStyleCelluleStructure s;
  // A line without a row gets the default style, so the window may ask about lines past the end.
  if (l == nullptr) return s;
  const bool parClasse = ParClasse(), detail = rows.EstDetail(*l);
  const bool sousTotal = l->Genre == SousTotalSousMatiere || l->Genre == TotalMatiere;
  // Backgrounds.
  if (parClasse) {
    // By class, the discipline subtotals and the subject totals have their own tints, and the
    // other rows use Normal for cells that can be edited. In the group count column the service
    // lookup is the last test, so the base is read there only for rows with Groupes 1 and
    // GenreDuree 1.
    if (l->Genre == SousTotalDiscipline)
      s.Fond = colonne == ColSMatiere ? FondStructure::Normal : FondStructure::PremiereClaire;
    else if (sousTotal)
      s.Fond = FondStructure::SecondeClaire;
    else
      s.Fond = colonne == ColSDiscipline || colonne == ColSClasse || colonne == ColSEffectif ||
                       (colonne == ColSNombreGroupes && l->Groupes == 1 &&
                        (l->GenreDuree != 1 || ServicesDeStructureClassePrev(BaseStructures, l->Source).size() > 1))
                   ? FondStructure::Normal
                   : FondStructure::NonModifiable;
  } else if (!detail) {
    s.Fond = FondStructure::PremiereClaire;
  } else if (colonne == ColSDiscipline || (colonne == ColSNombreGroupes && l->Groupes == 1) ||
             (colonne == ColSNombreClasses && l->Groupes == 0)) {
    // White marks the discipline and the count that belongs to the row: the group count when
    // Groupes is 1, the class count when it is 0.
    s.Fond = FondStructure::Blanc;
  } else {
    // In MEF mode a total row can itself be a detail row, and it then keeps the tint of the totals
    // outside its white cells.
    s.Fond = sousTotal ? FondStructure::PremiereClaire : FondStructure::NonModifiable;
  }
  const bool excessif = rows.EstNombreExcessif(*l);
  switch (colonne) {
    case ColSMatiere: {
      s.Gras = true;
      s.Texte = rows.TexteMatiere(*l);
      if (l->Genre == TotalMatiere) {
        s.Complement = rows.TexteModalite(*l);
        s.LargeurComplement = 20;
      }
      if (rows.EstDansSousGroupe(ligne)) {
        s.Bande = true;
        s.FondBande = parClasse ? FondStructure::SecondeClaire : FondStructure::PremiereClaire;
        // The neighbours decide whether the side band runs on: it stops against a subject total. A
        // row with a detail line above and a subject total below gets BandeHaut true and BandeBas
        // false.
        const TLigneStructurePrev* avant = rows.Ligne(ligne - 1);
        const TLigneStructurePrev* apres = rows.Ligne(ligne + 1);
        s.BandeHaut = avant != nullptr && avant->Genre != TotalMatiere;
        s.BandeBas = apres != nullptr && apres->Genre != TotalMatiere;
      }
      break;
    }
    case ColSDiscipline:
      s.Texte = rows.TexteDiscipline(*l);
      s.Gras = sousTotal;
      break;
    case ColSClasse:
      // By class, a detail row lists its classes, while its totals still show the MEF.
      s.Texte = parClasse && l->Genre == LigneStructureDetail ? rows.TexteClasses(*l) : rows.TexteMef(*l);
      s.Gras = sousTotal;
      if (parClasse && l->Genre == TotalMatiere) {
        s.Complement = std::to_string(l->Attendu);
        s.LargeurComplement = 30;
      }
      break;
    case ColSEffectif:
      s.Texte = rows.TexteEffectif(*l);
      s.Droite = true;
      // A negative Attribue greys the headcount of a detail row.
      if (parClasse && l->Genre == LigneStructureDetail && l->Attribue < 0) s.Grise = true;
      if (parClasse && l->Genre == TotalMatiere) {
        s.Gras = true;
        // The mark compares the expected headcount with the one reached: 28 expected against 30
        // gives "<", 32 against 30 gives ">", and equal numbers give no mark.
        if (l->Attendu != l->Effectif) s.Marque = l->Attendu < l->Effectif ? "<" : ">";
      }
      break;
    case ColSNombreClasses:
    case ColSNombreGroupes:
      s.Texte = colonne == ColSNombreClasses ? rows.TexteNombreClasses(*l) : rows.TexteNombreGroupes(*l);
      s.Droite = true;
      // By class, both count columns turn red when the number is excessive; by MEF, only the class
      // count does.
      s.Rouge = excessif && (parClasse || colonne == ColSNombreClasses);
      // The frame shows a count that can be opened: Cliquer receives surCartouche for a click on
      // it and then shows the disciplines instead of the entry.
      s.Cartouche = !parClasse && detail && !s.Texte.empty();
      break;
    case ColSBesoins:
    case ColSBesoinsPonderes:
      s.Texte = colonne == ColSBesoins ? rows.TexteBesoins(*l) : rows.TexteBesoinsPonderes(*l);
      s.Droite = true;
      s.Rouge = excessif;
      s.Gras = sousTotal;
      break;
    case ColSPonderation:
      s.Texte = rows.TextePonderation(*l);
      s.Droite = true;
      break;
    case ColSDureeClasse: s.Texte = rows.TexteDureeClasse(*l), s.Droite = true; break;
    case ColSDureeDedoublee: s.Texte = rows.TexteDureeDedoublee(*l), s.Droite = true; break;
    case ColSDureeReduite: s.Texte = rows.TexteDureeReduite(*l), s.Droite = true; break;
    default: break;
  }
  return s;
}

std::string TModeleStructurePrev::TexteTotal(std::uint8_t colonne) const {
  // The builder is chosen here from the mode. The cast gives both branches of the conditional the
  // common base type it needs.
  const TInfosAffichageStructurePrev& l = ParClasse() ? static_cast<const TInfosAffichageStructurePrev&>(*Classes) : *Mefs;
  if (colonne == ColSMatiere) return fspTexte("WinAffStructurePrevTotalBesoins");
  if (colonne == ColSBesoins) return l.TexteDuree(l.TotalBesoins());
  if (colonne == ColSBesoinsPonderes) return l.TexteDuree(l.TotalBesoinsPonderes());
  return {};
}

std::string TModeleStructurePrev::Hint(std::size_t ligne, std::uint8_t colonne) {
  // The hints explain the size behind a calculated count, so they exist in MEF mode and on the two
  // count columns alone.
  if (ParClasse() || (colonne != ColSNombreGroupes && colonne != ColSNombreClasses)) return {};
  const TLigneStructurePrev* l = Mefs->Ligne(ligne);
  if (l == nullptr || !Mefs->EstDetail(*l)) return {};
  if (colonne == ColSNombreGroupes) {
    if (l->Groupes != 1) return {};
    // With GenreDuree 1 the group count rests on the class size, so that size is looked up even
    // though this is the group column; the other kinds use the group size.
    if (l->GenreDuree == 1) {
      const std::uint32_t taille = fspTaille(BaseStructures, l->Source, false);
      return taille != 0 ? fspTexte("FicStructurePRVEffectifInfoDedoubleCalcul") + "\r\n" +
                               fspTexte("FicStructurePRVEffectifParClasseCalcul") + " " + std::to_string(taille)
                         : fspTexte("FicStructurePRVVousDevezDefinirLEffectifParClasse");
    }
    const std::uint32_t taille = fspTaille(BaseStructures, l->Source, true);
    return taille != 0 ? fspTexte("FicStructurePRVEffectifParGroupeCalcul") + " " + std::to_string(taille)
                       : fspTexte("FicStructurePRVVousDevezDefinirLEffectifParGroupe");
  }
  if (l->Groupes != 0) return {};
  const std::uint32_t taille = fspTaille(BaseStructures, l->Source, false);
  // A missing size is reported before an excessive number, and the excess before the plain size. A
  // size of 24 on a normal row gives the size text followed by 24.
  if (taille == 0) return fspTexte("FicStructurePRVVousDevezDefinirLEffectifParClasse");
  if (Mefs->EstNombreExcessif(*l)) return fspTexte("FicStructurePRVNbClasseSuperieur");
  return fspTexte("FicStructurePRVEffectifParClasseCalcul") + " " + std::to_string(taille);
}

bool TModeleStructurePrev::CurseurMain(std::size_t ligne, std::uint8_t colonne) {
  if (ParClasse()) return false;
  const TLigneStructurePrev* l = Mefs->Ligne(ligne);
  if (l == nullptr || !Mefs->EstDetail(*l)) return false;
  // These are columns whose click opens the MEF detail, with the class duration limited to rows
  // where Groupes is 0.
  return colonne == ColSPonderation || colonne == ColSEffectif || (colonne == ColSDureeClasse && l->Groupes == 0);
}

bool TModeleStructurePrev::Appliquer(const std::function<bool(TResultatParCode**)>& travail) {
  TResultatParCode* r = nullptr;
  // The orders run as one unit: a false from travail fails them together, and r then holds the
  // refusing order's result if there was one.
  const bool fait = EtapesPrevisionEnUnTout(BaseStructures, &r, travail);
  if (!fait) {
    Servir().Bip();
    Servir().Information(r != nullptr ? r->Message() : std::string());
  } else {
    Servir().SignalerModification();
  }
  // Released after the message has been read, whatever the outcome.
  if (r != nullptr) Liberer(r);
  return fait;
}

bool TModeleStructurePrev::SaisirNombreMEF(const TLigneStructurePrev& l, std::size_t ligne, std::uint8_t colonne,
                                           bool groupes) {
  std::int32_t valeur = static_cast<std::int32_t>(l.Nombre);
  // A cancel or a negative number writes nothing, while 0 is accepted as a real value.
  if (!Servir().SaisirNombre(colonne, ligne, valeur) || valeur < 0) return false;
  const std::uint32_t structure = l.Source;
  bool classesPerdues = false;
  const bool fait = Appliquer([&](TResultatParCode** r) {
    TNetGenre* t = TStructurePRV::Table(BaseStructures);
    // The two modification functions are given no structure number and work on the current record,
    // so the table is positioned inside the unit of work, just before the call.
    if (t == nullptr || !t->AllerA(structure)) return false;
    return groupes ? ModifierNombreGroupesEtRelationsDiscipline(BaseStructures, static_cast<std::uint32_t>(valeur), r)
                   : ModifierNombreClassesEtRelationsDiscipline(BaseStructures, static_cast<std::uint32_t>(valeur),
                                                                &classesPerdues, r);
  });
  // The disciplines window opens once the change is complete, not in the middle of it. The flag is
  // filled by the class count alone, so a group count does not lead here.
  if (fait && classesPerdues) Servir().OuvrirDisciplinesStructure(structure, 0);
  return fait;
}

std::size_t TModeleStructurePrev::LigneVideSuivante(std::size_t ligne, bool groupes) const {
  for (std::size_t n = ligne + 1; n <= Mefs->NombreLignesVisibles(); ++n) {
    const TLigneStructurePrev* l = Mefs->Ligne(n);
    if (l != nullptr && Mefs->EstDetail(*l) && l->Groupes == (groupes ? 1 : 0) && l->Nombre == 0) return n;
  }
  return 0;
}

bool TModeleStructurePrev::SaisirNombresMEF(std::size_t ligne, std::uint8_t colonne, bool groupes) {
  bool change = false;
  // Fills a run of empty counts: after each validated entry it moves to the next empty row of the
  // same kind. A cancel ends the run but keeps the entries already written, and change still
  // reports them.
  for (std::size_t n = ligne; n != 0; n = LigneVideSuivante(n, groupes)) {
    const TLigneStructurePrev* trouvee = Mefs->Ligne(n);
    if (trouvee == nullptr) break;
    const TLigneStructurePrev l = *trouvee;  // the rows are rebuilt after the change
    if (!SaisirNombreMEF(l, n, colonne, groupes)) break;
    change = true;
    // This is the count before the entry. Correcting a filled cell therefore stops after one
    // change, and only a cell that started empty leads on to the next.
    if (l.Nombre != 0 || !Servir().SaisieValidee()) break;
    // The rows must be current before LigneVideSuivante reads them. Passing the present selection
    // back keeps it across the rebuild.
    Actualiser(Mefs->Selection);
    Servir().LignesReconstruites();
  }
  return change;
}

bool TModeleStructurePrev::Cliquer(std::size_t ligne, std::uint8_t colonne, bool surCartouche) {
  // Guards the index into the column table below.
  if (colonne >= NombreColonnesStructure) return false;
  TInfosAffichageStructurePrev& rows = Lignes();
  const TLigneStructurePrev* trouvee = rows.Ligne(ligne);
  if (trouvee == nullptr) return false;
  const TLigneStructurePrev l = *trouvee;  // the rows are rebuilt after a change
  const ActionStructure action = ColonnesStructure(ParClasse())[colonne].Action;
  const bool total = l.Genre == TotalMatiere;
  // Columns with no action of their own fold or unfold the group. So do the subject totals by
  // class and the rows without detail by MEF, whatever the column.
  if (action == A::Basculer || (ParClasse() ? total : !rows.EstDetail(l))) return rows.BasculerGroupe(ligne);
  // Read after the folding, which stays available in consultation, as do the MEF detail and the
  // disciplines dialog below.
  const bool consultation = Consultation();
  switch (action) {
    case A::DetailMEF: Servir().AfficherDetailMEF(l.Source); return false;
    case A::DialogueDisciplines:
      // The disciplines share out a count, so a row still at 0 gets a message asking for the
      // calculation first.
      if (l.Nombre == 0) {
        Servir().Information(fspTexte("FicStructurePRVVousDevezCalculer"));
        return false;
      }
      Servir().OuvrirDisciplinesStructure(l.Source, l.Groupes);
      return true;
    case A::SaisieNombreGroupes:
    case A::SaisieNombreClasses: {
      const bool groupes = action == A::SaisieNombreGroupes;
      // The click must fall in the count column of the row's kind: Groupes 1 for groups, 0 for
      // classes.
      if (consultation || l.Groupes != (groupes ? 1 : 0)) return false;
      // A click on the frame of an existing count opens its disciplines; elsewhere in the cell, or
      // on an empty count, it starts the entry.
      if (l.Nombre != 0 && surCartouche) {
        Servir().OuvrirDisciplinesStructure(l.Source, groupes ? 1 : 0);
        return true;
      }
      return SaisirNombresMEF(ligne, colonne, groupes);
    }
    case A::ChoixDiscipline: {
      std::uint32_t discipline = l.NumDiscipline;
      // Choosing the discipline already set counts as no change, so no order is sent.
      if (consultation || !Servir().ChoisirDiscipline(discipline) || discipline == l.NumDiscipline) return false;
      return Appliquer([&](TResultatParCode** r) {
        return fspExecuter(GenreStructureClassePrev, BaseStructures, "TOrdreModifierDisciplineStructureClassePrev",
                           l.Source, discipline, r);
      });
    }
    case A::SaisieEffectif: {
      if (consultation) return false;
      // An alignment has several services and so no single headcount to type; it gets its own
      // dialog, whose answer is returned as it is.
      if (ServicesDeStructureClassePrev(BaseStructures, l.Source).size() > 1)
        return Servir().SaisirEffectifAlignement(l.Source);
      std::int32_t valeur = static_cast<std::int32_t>(l.Effectif);
      if (!Servir().SaisirNombre(colonne, ligne, valeur) || valeur < 0) return false;
      return Appliquer([&](TResultatParCode** r) {
        // With a single service the headcount is written on the row's service, not on the
        // structure.
        return ModifierEffectifServiceClassePrev(BaseStructures, l.Service, valeur, r);
      });
    }
    case A::SaisieNombreStructures: {
      if (consultation || !NombreStructuresModifiable(l)) return false;
      std::int32_t valeur = static_cast<std::int32_t>(l.Nombre);
      if (!Servir().SaisirNombre(colonne, ligne, valeur) || valeur < 0) return false;
      return Appliquer([&](TResultatParCode** r) {
        return fspExecuter(GenreStructureClassePrev, BaseStructures, "TOrdreModifierNombreStructuresStructureClassePrev",
                           l.Source, static_cast<std::uint32_t>(valeur), r);
      });
    }
    default: return false;
  }
}

bool TModeleStructurePrev::Regrouper() {
  if (Consultation() || !PeutRegrouper()) return false;
  // The selection is copied before the work starts, so the orders do not depend on the builder's
  // state while they run.
  const std::vector<std::uint32_t> selection = Classes->Selection;
  return Appliquer([&](TResultatParCode** r) { return RegrouperStructuresClassePrev(BaseStructures, selection, r, 0); });
}

bool TModeleStructurePrev::SaisirApresRegroupement() {
  if (!ParClasse() || Classes->Selection.size() != 1) return false;
  // Meant for use once the regrouping is done and the rows are rebuilt: the lone selected
  // structure is searched among the visible rows, and its group count is opened as if clicked,
  // with the same checks.
  for (std::size_t n = 1; n <= Classes->NombreLignesVisibles(); ++n)
    if (Classes->Ligne(n)->Source == Classes->Selection.front()) return Cliquer(n, ColSNombreGroupes);
  return false;
}

bool TModeleStructurePrev::Degrouper() {
  if (Consultation() || !PeutDegrouper()) return false;
  const std::vector<std::uint32_t> selection = Classes->Selection;
  return Appliquer([&](TResultatParCode** r) {
    for (const std::uint32_t s : selection) {
      // A structure without services has nothing to detach and is skipped. A refusal on a later
      // one undoes the detachments already made.
      if (ServicesDeStructureClassePrev(BaseStructures, s).empty()) continue;
      if (!DetacherServicesDeStructureClassePrev(BaseStructures, s, r, 0)) return false;
    }
    return true;
  });
}

void TModeleStructurePrev::Deployer(bool deploye) {
  // Kept in the session so that Actualiser applies it again at the next refresh.
  Session().StructureDeployee = deploye;
  // The groups folded one by one are forgotten first; otherwise they would stand out against the
  // new general state.
  Lignes().ViderBascules();
  Lignes().Deployer(deploye);
}

bool TModeleStructurePrev::ParametrerAffichageMatiere() {
  // Turns the position in the dialog into the stored mode: the label comes first and is mode 1,
  // the code is 0, and both together are 2.
  static constexpr std::array<std::uint8_t, 3> modes{1, 0, 2};
  std::uint8_t& mode = Session().ModeAffichageMatiereStructure;
  // A mode missing from the list gives 3, one past the last choice, so none of the three is
  // designated.
  const int courant = static_cast<int>(std::find(modes.begin(), modes.end(), mode) - modes.begin());
  const int choix = Servir().ChoisirParmi("WinAffStructurePrevParametrage", "WinAffStructurePrevParametrageMatiere",
                                          {"WinAffStructurePrevLibelle", "WinAffStructurePrevCode",
                                           "WinAffStructurePrevCodeEtLibelle"},
                                          courant);
  if (choix < 0 || choix >= static_cast<int>(modes.size())) return false;
  mode = modes[static_cast<std::size_t>(choix)];
  // Both builders receive the mode, so the display stays the same when the window switches between
  // MEF and class.
  Mefs->ModeAffichageMatiere = Classes->ModeAffichageMatiere = mode;
  return true;
}

bool TModeleStructurePrev::ChoisirModeCalcul() { return ChoisirModeCalculStructures(BaseStructures, Servir()); }

bool ChoisirModeCalculStructures(TNetBase* structures, IServicesStructurePrev& servir) {
  if (servir.ConsultationSeule()) return false;
  // The mode is the first of the base's forecast preferences, written through its settings.
  auto* base = dynamic_cast<TNetBaseZoK*>(structures);
  // The settings belong to this type of base and are written through its context, so without
  // either the dialog is not shown.
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const int choix = servir.ChoisirParmi("WinAffStructurePrevTitreModeDeCalcul", "WinAffStructurePrevMessageModeDeCalcul",
                                        {"WinAffStructurePrevRBSelonEffMef", "WinAffStructurePrevSelonEffClasse"},
                                        LireChamp<ChampModePrev1>(base->InfosLues()) ? 1 : 0);
  if (choix < 0) return false;
  // The second choice, position 1, is the calculation by class and is stored as true; the first is
  // stored as false.
  const TResultatReglage resultat = SetChamp<ChampModePrev1>(*base->Contexte(), base->Infos(), choix == 1);
  if (!ReglageReussi(resultat)) {
    servir.Bip();
    servir.Information(resultat != nullptr ? resultat->Message() : std::string());
    return false;
  }
  servir.SignalerModification();
  return true;
}

// The calculation exists for MEF mode, and needs a function installed with
// InstallerCalculNombreStructures.
bool TModeleStructurePrev::CalculPossible() { return !ParClasse() && CalculNombreStructuresInstalle() && !Consultation(); }

bool TModeleStructurePrev::CalculerNombreStructures() {
  if (!CalculPossible()) return false;
  // The installed function does its own writing and receives Servir() to talk to the user. A false
  // result is returned without a beep or message from here, and the modification is signalled on
  // success.
  const bool fait = fspCalcul()(BaseStructures, *Mefs, Servir());
  if (fait) Servir().SignalerModification();
  return fait;
}

TPositionDialogue PositionDialogueCellule(int gaucheColonne, int ligne, int lignesFixes, int ligneHaut, int hauteurLigne) {
  return {gaucheColonne, (ligne + lignesFixes - ligneHaut + 1) * (hauteurLigne + 1)};
}

}  // namespace brevanor
