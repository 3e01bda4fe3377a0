// The MEF list's cells, editors and actions over the MEF orders.
#include "forecast/windows/models/ListeMEFPrevision.h"

#include <algorithm>
#include <charconv>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/kit/models/Alignements.h"
#include "ui/lists/models/EditeurListeEdition.h"

namespace brevanor {

namespace {

// The longest texts of the label, code, second-code and headcount entries.
constexpr std::size_t lmpLongueurLibelle = 40, lmpLongueurCode = 6, lmpLongueurCode2 = 5;

// Text made only of blanks and tabs comes back empty, which is what the callers test to recognise
// an empty entry.
std::string lmpRogner(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(" \t");
  return std::string(t.substr(debut, fin - debut + 1));
}

// An entry left empty by moving out of the cell counts as cancelled where the column asks it.
bool lmpAbandonnee(const TSaisieCellule& s, bool videAccepte) {
  return !s.Validee || (!videAccepte && (s.Sortie & SortieAilleurs) != 0 && lmpRogner(s.Texte).empty());
}

// Escape or a click elsewhere ends the chain of entries. Other exits let the caller move on to the
// next cell.
bool lmpSuivante(const TSaisieCellule& s) { return (s.Sortie & (SortieEchap | SortieAilleurs)) == 0; }

// The caller owns the array and lends it to the order through get(), so it has to stay in scope
// until Appliquer has returned.
TPossede<TArrayOfNumero> lmpTableau(const std::vector<std::uint32_t>& mefs) {
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (const std::uint32_t n : mefs) (void)tableau->Ajouter(n);
  return tableau;
}

// The base's MEF made current, its table's position kept by the caller's guard.
bool lmpAllerA(TNetBase* base, std::uint32_t mef) {
  TNetGenre* t = TMEF::Table(base);
  return t != nullptr && t->AllerA(mef);
}

// Refills the MEF list only if one exists, so the group actions also work when no list has been
// made.
void lmpRemplirListe() {
  if (TableListeMEF() != nullptr) RemplirListeMEF();
}

}  // namespace

// Accepts one to three digits once trimmed, so 0 to 999: " 42 " gives 42. After a false return
// valeur must not be used, since "4x" has already stored 4 in it when the leftover "x" causes the
// refusal.
bool NombreSaisi(const std::string& texte, std::uint32_t& valeur) {
  const std::string t = lmpRogner(texte);
  if (t.empty() || t.size() > 3) return false;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  return erreur == std::errc() && fin == t.data() + t.size();
}

TModeleListeMEF::TModeleListeMEF(TNetBase* base, IServicesListeMEF* services) : BaseMEF(base), Services(services) {}

TSessionPrevision& TModeleListeMEF::Session() { return SessionPrevision(BaseMEF); }

// Base is tested before it is dereferenced. The editors and group actions call this first, so a
// read-only base never reaches a dialog or an order.
bool TModeleListeMEF::Consultation() {
  return BaseMEF == nullptr || BaseMEF->GetModeOuverture() == GOF_LectureSeule || Servir().ConsultationSeule();
}

std::string TModeleListeMEF::Traduire(std::string_view cle) const {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

// ---- Cells

std::string TModeleListeMEF::TexteCellule(std::uint32_t mef, std::uint8_t colonne) {
  switch (colonne) {
    case ColMEFLibelle: return TMEF::GetLibelleLong(BaseMEF, mef);
    case ColMEFCode1: return TMEF::GetCode(BaseMEF, mef);
    case ColMEFCode2: return TMEF::GetCode2(BaseMEF, mef);
    case ColMEFEffectif: {
      const std::uint32_t e = TMEF::GetEffectifMEF(BaseMEF, mef);
      // A headcount of zero is shown as an empty cell, not as "0".
      return e != 0 ? std::to_string(e) : std::string();
    }
    case ColMEFNiveau: return TNiveau::Libelle(BaseMEF, TMEF::GetNiveau(BaseMEF, mef));
    case ColMEFEffectifParClasse: return TMEF::TexteEffectifParClasse(BaseMEF, mef);
    default: return {};
  }
}

std::uint16_t TModeleListeMEF::AlignementColonne(std::uint8_t colonne) {
  // The bound is checked before the table is indexed, and a column outside it is aligned left.
  return colonne < NombreColonnesMEF ? DescriptionsColonnesMEF[colonne].Alignement : AlignementGauche;
}

// Outside editing, the creation row shows only its bold prompt in the label column. During
// editing, the label and first code come from the session buffer, so a label typed earlier is
// still there while the code is entered.
std::string TModeleListeMEF::TexteCreation(std::uint8_t colonne, bool enSaisie, bool& gras) {
  gras = false;
  if (Consultation()) return {};
  const TypeLigneListeMEF& tampon = Session().TamponMEF;
  if (colonne == ColMEFLibelle) {
    if (enSaisie) return tampon.Libelle;
    gras = true;
    return Traduire("FicMefPrvNouveau");
  }
  return colonne == ColMEFCode1 && enSaisie ? tampon.Code1 : std::string();
}

// The long title needs 10 units to spare: in a cell of 100, a width of 90 keeps it and 91 switches
// to the short one. The result refers to one of the arguments, so both must outlive its use.
const std::string& TModeleListeMEF::TexteTitre(const std::string& longue, const std::string& courte,
                                               std::int32_t largeurLongue, std::int32_t largeurCellule) {
  return largeurLongue > largeurCellule - 10 ? courte : longue;
}

// ---- Selection

void TModeleListeMEF::SelectionChangee(const std::vector<std::uint32_t>& mefs) {
  // The buffer follows the first selected MEF and is emptied with an empty selection. The detail
  // set is rebuilt from zero and takes only MEFs that still exist.
  TSessionPrevision& s = Session();
  s.TamponMEF = mefs.empty() ? TypeLigneListeMEF{} : LireLigneListeMEF(BaseMEF, mefs.front());
  s.MEFsDuDetail.clear();
  for (const std::uint32_t m : mefs)
    if (TMEF::Existe(BaseMEF, m)) s.MEFsDuDetail.insert(m);
}

// ---- Deletion

std::vector<std::uint32_t> TModeleListeMEF::Supprimer(const std::vector<std::uint32_t>& mefs) {
  if (Consultation() || mefs.empty()) return {};
  std::vector<std::uint32_t> faits =
      SupprimerArticlesListeEdition(*GenreListeEdition(TypeListeEdition::Formations), BaseMEF, mefs,
                                    Servir().NomBaseAdministrative());
  if (faits.empty()) return faits;
  // Deletion can be partial, so the refused MEFs that still exist become the new selection, in
  // their former order. The session is updated first, then the window is given the same list.
  std::vector<std::uint32_t> restants;
  for (const std::uint32_t m : mefs)
    if (std::find(faits.begin(), faits.end(), m) == faits.end() && TMEF::Existe(BaseMEF, m)) restants.push_back(m);
  Session().MEFAReconstruire = true;
  SelectionChangee(restants);
  Servir().AppliquerSelectionMEF(restants);
  Servir().SignalerModification();
  return faits;
}

// ---- Editors

bool TModeleListeMEF::Appliquer(const std::function<bool(TResultatParCode**)>& travail, const char* cleRefus) {
  // Common frame of the writing actions: travail runs in a transaction and fills r through its
  // argument. A refusal beeps and shows one message, and r is released on both paths.
  TResultatParCode* r = nullptr;
  // The work may move the MEF table, by going to an article or creating one. The guard keeps the
  // position the table had before, until this method returns.
  const TPositionGardee garde(TMEF::Table(BaseMEF));
  const bool fait = EssayerDansTransaction(BaseMEF, [&] { return travail(&r); });
  if (!fait) {
    Servir().Bip();
    // A key given by the caller wins over the order's own message. Without a key or a result, the
    // text shown is empty.
    Servir().Information(cleRefus != nullptr ? Traduire(cleRefus) : r != nullptr ? r->Message() : std::string());
  }
  if (r != nullptr) Liberer(r);
  return fait;
}

TEditionMEF TModeleListeMEF::EditerTexte(std::uint32_t mef, const TSaisieCellule& saisie, std::uint8_t colonne) {
  // The second code cannot be typed on the creation row, because a MEF is created from its first
  // code only.
  if (Consultation() || (colonne == ColMEFCode2 && mef == 0)) return {};
  IServicesListeMEF& s = Servir();
  TypeLigneListeMEF& tampon = Session().TamponMEF;
  // Leaving an empty label or first code by going elsewhere counts as giving up. For the second
  // code an empty text is a valid value that clears it, so only an entry that was not validated is
  // dropped.
  if (lmpAbandonnee(saisie, colonne == ColMEFCode2)) {
    if (colonne == ColMEFCode2) s.ActualiserAffichageCourant();
    return {};
  }
  const std::size_t longueur =
      colonne == ColMEFLibelle ? lmpLongueurLibelle : colonne == ColMEFCode1 ? lmpLongueurCode : lmpLongueurCode2;
  const std::string texte = lmpRogner(saisie.Texte).substr(0, longueur);
  // A reference into the session buffer, so the assignment below stores the typed text where the
  // creation will read it. It has to be written before CreerMEFDeLigne runs.
  std::string& champ = colonne == ColMEFLibelle ? tampon.Libelle : colonne == ColMEFCode1 ? tampon.Code1 : tampon.Code2;
  champ = texte;
  TEditionMEF e{.Faite = false, .Suivante = lmpSuivante(saisie)};
  if (mef == 0) {
    // The label waits for the code, which creates the MEF from the buffer.
    if (colonne == ColMEFLibelle) return e;
    Cree = 0;
    e.Faite = Appliquer(
        [&](TResultatParCode** r) {
          if (!CreerMEFDeLigne(BaseMEF, tampon, r)) return false;
          // The new number is taken inside the work, while the cursor is on the created MEF. Once
          // Appliquer has returned, the guard has put the table back elsewhere.
          Cree = TypeQo::ArticleCourant(TMEF::Table(BaseMEF)->Curseur());
          return true;
        },
        "FicMefPrvNomDejaDansListe");
    if (!e.Faite) return e;
    // Adding to the list works on the current MEF, so the table is first moved to the new one.
    // Without a list, the step is skipped.
    if (TableListeMEF() != nullptr && lmpAllerA(BaseMEF, Cree)) (void)AjouterMEFCourantALaListe();
  } else {
    e.Faite = Appliquer(
        [&](TResultatParCode** r) {
          if (colonne == ColMEFLibelle) return ModifierLibelleLongMEFN(BaseMEF, mef, texte, r);
          if (colonne == ColMEFCode1) return ModifierCodeMEFN(BaseMEF, mef, texte, r);
          return ModifierCode2MEFN(BaseMEF, mef, texte, r);
        },
        "FicMefPrvNomDejaDansListe");
    if (!e.Faite) {
      // The buffer takes back what the MEF still holds.
      const TypeLigneListeMEF ligne = LireLigneListeMEF(BaseMEF, mef);
      // Only the field just typed is put back. After a refused code, for example, the label in the
      // buffer keeps its value.
      champ = colonne == ColMEFLibelle ? ligne.Libelle : colonne == ColMEFCode1 ? ligne.Code1 : ligne.Code2;
      if (colonne != ColMEFLibelle) s.ActualiserAffichageCourant();
      return e;
    }
  }
  Session().MEFAReconstruire = true;
  if (colonne != ColMEFLibelle) s.ActualiserAffichageCourant();
  s.SignalerModification();
  return e;
}

TEditionMEF TModeleListeMEF::EditerLibelle(std::uint32_t mef, const TSaisieCellule& saisie) {
  return EditerTexte(mef, saisie, ColMEFLibelle);
}
TEditionMEF TModeleListeMEF::EditerCode(std::uint32_t mef, const TSaisieCellule& saisie) {
  return EditerTexte(mef, saisie, ColMEFCode1);
}
TEditionMEF TModeleListeMEF::EditerCode2(std::uint32_t mef, const TSaisieCellule& saisie) {
  return EditerTexte(mef, saisie, ColMEFCode2);
}

// Serves both numeric columns. With videVautZero an empty text writes 0 to the headcount per
// class. Without it an empty text is refused, and the MEF's own headcount keeps its value.
TEditionMEF TModeleListeMEF::EditerNombre(std::uint32_t mef, const TSaisieCellule& saisie, bool videVautZero) {
  if (Consultation() || mef == 0) return {};
  IServicesListeMEF& s = Servir();
  TEditionMEF e{.Faite = false, .Suivante = lmpSuivante(saisie)};
  std::uint32_t valeur = 0;
  const bool vide = lmpRogner(saisie.Texte).empty();
  // An empty text left by going elsewhere is given up even where empty means zero. Emptying the
  // per-class cell therefore takes effect only when the entry ends another way.
  if (lmpAbandonnee(saisie, false) || (vide && !videVautZero) || (!vide && !NombreSaisi(saisie.Texte, valeur))) {
    s.ActualiserAffichageCourant();
    // An unusable number that was validated still lets the caller move on to the next cell. A
    // cancelled entry does not.
    return {.Faite = false, .Suivante = e.Suivante && saisie.Validee};
  }
  e.Faite = Appliquer(
      [&](TResultatParCode** r) {
        if (!videVautZero) return ModifierEffectifMEFMEFN(BaseMEF, mef, valeur, r);
        // This order acts on the current MEF instead of taking a number, so the table must reach
        // it first. If the MEF is not found, the work fails without calling the order.
        return lmpAllerA(BaseMEF, mef) && ModifierEffectifParClasseMEF(BaseMEF, valeur, r);
      },
      nullptr);
  if (e.Faite) {
    Session().MEFAReconstruire = true;
    s.SignalerModification();
  }
  s.ActualiserAffichageCourant();
  return e;
}

TEditionMEF TModeleListeMEF::EditerEffectif(std::uint32_t mef, const TSaisieCellule& saisie) {
  return EditerNombre(mef, saisie, false);
}
TEditionMEF TModeleListeMEF::EditerEffectifParClasse(std::uint32_t mef, const TSaisieCellule& saisie) {
  return EditerNombre(mef, saisie, true);
}

TChoixListe TModeleListeMEF::ChoixNiveaux(const char* legende) {
  TChoixListe c;
  c.Legende = Traduire(legende);
  c.Annuler = Traduire("WinAffMEFAnnuler");
  // One row is added for the default entry at rank 0. With three levels, ranks 1 to 3 go through
  // NiveauDeLigne.
  c.NombreLignes = static_cast<std::int32_t>(TNiveau::Nombre(BaseMEF)) + 1;
  TNetBase* base = BaseMEF;
  const std::string defaut = Traduire("WinAffRessourceNiveauParDefaut");
  c.Colonnes.push_back(TColonneChoixListe{.Largeur = 150, .Alignement = 0, .Marge = MargeLigneNiveau,
                                          .Texte = [base, defaut](std::int32_t rang) {
                                            if (rang <= 0) return defaut;
                                            return TNiveau::Libelle(base, NiveauDeLigne(base, rang));
                                          }});
  return c;
}

TEditionMEF TModeleListeMEF::ChoisirNiveau(std::uint32_t mef) {
  if (Consultation() || mef == 0) return {};
  IServicesListeMEF& s = Servir();
  const std::int32_t rang = RangDeLigneChoisie(s.ChoisirDansListe(ChoixNiveaux("FicMefPrvNiveaux")));
  TEditionMEF e;
  // Rank 0 is the default level and is written like the others. A negative rank means no choice,
  // and only the display is refreshed.
  if (rang >= 0) {
    const std::uint32_t niveau = NiveauDeLigne(BaseMEF, static_cast<std::uint32_t>(rang));
    e.Faite = Appliquer(
        [&](TResultatParCode** r) { return lmpAllerA(BaseMEF, mef) && ModifierNiveauMEF(BaseMEF, niveau, r); },
        nullptr);
    if (e.Faite) {
      Session().MEFAReconstruire = true;
      s.SignalerModification();
    }
  }
  s.ActualiserAffichageCourant();
  return e;
}

// ---- Menu actions

bool TModeleListeMEF::Confirmer(const std::vector<std::uint32_t>& mefs, const char* cle) {
  // Fewer than two MEFs go through without a question. From two on, the answer decides.
  return mefs.size() < 2 || Servir().Question(Traduire(cle), AfficherConfirmations);
}

// Reads the MEFs in display order from the list, whose positions start at 1. Without a list, the
// vector stays empty and the selection is cleared.
void TModeleListeMEF::ToutSelectionner() {
  std::vector<std::uint32_t> mefs;
  if (const TListeMEF* l = TableListeMEF(); l != nullptr)
    for (std::uint32_t p = 1; p <= l->Contenu.NombreLignes(); ++p) mefs.push_back(l->Contenu.RessourceALaPosition(p));
  Servir().AppliquerSelectionMEF(mefs);
  SelectionChangee(mefs);
  Servir().ActualiserAffichageCourant();
}

bool TModeleListeMEF::AffecterEffectif(const std::vector<std::uint32_t>& mefs) {
  if (Consultation() || mefs.empty()) return false;
  IServicesListeMEF& s = Servir();
  std::int32_t valeur = 0;
  // Anything but 1 means the entry was not validated. Negative values are stopped here because the
  // value is later cast to unsigned, where -1 would become a huge headcount.
  if (s.SaisirValeurNumerique(SaisieEffectif, valeur) != 1 || valeur < 0) return false;
  if (!Confirmer(mefs, "WinAffMEFConfirmerModifEffectif")) return false;
  auto tableau = lmpTableau(mefs);
  const bool fait = Appliquer(
      [&](TResultatParCode** r) {
        return ModifierEffectifMEFTableauMEFs(BaseMEF, tableau.get(), static_cast<std::uint32_t>(valeur), r);
      },
      nullptr);
  if (fait) s.SignalerModification();
  // Done after a refusal too, so the list shows what the base holds either way.
  lmpRemplirListe();
  s.ActualiserAffichages(0x0F);
  return fait;
}

bool TModeleListeMEF::AffecterNiveau(const std::vector<std::uint32_t>& mefs) {
  if (Consultation() || mefs.empty()) return false;
  IServicesListeMEF& s = Servir();
  const std::int32_t rang = RangDeLigneChoisie(s.ChoisirDansListe(ChoixNiveaux("FicStructureZoKNiveaux")));
  // The confirmation comes after the choice, so cancelling the chooser asks nothing more.
  if (rang < 0 || !Confirmer(mefs, "WinAffMEFConfirmerModifNiveau")) return false;
  const std::uint32_t niveau = NiveauDeLigne(BaseMEF, static_cast<std::uint32_t>(rang));
  auto tableau = lmpTableau(mefs);
  const bool fait = Appliquer(
      [&](TResultatParCode** r) { return ModifierNiveauTableauMEFs(BaseMEF, tableau.get(), niveau, r); }, nullptr);
  if (fait) s.SignalerModification();
  lmpRemplirListe();
  s.ActualiserAffichageCourant();
  return fait;
}

bool TModeleListeMEF::AffecterEffectifParClasse(const std::vector<std::uint32_t>& mefs) {
  if (Consultation() || mefs.empty()) return false;
  IServicesListeMEF& s = Servir();
  // The entry opens on the services' default value, which the user can validate as it is or
  // replace.
  std::int32_t valeur = static_cast<std::int32_t>(s.EffectifParClasseDefaut());
  if (s.SaisirValeurNumerique(SaisieEffectifParClasse, valeur) != 1 || valeur < 0) return false;
  if (!Confirmer(mefs, "WinAffMEFConfirmerModifEffectifParClasseSelection")) return false;
  auto tableau = lmpTableau(mefs);
  const bool fait = Appliquer(
      [&](TResultatParCode** r) {
        return ModifierEffectifParClasseTableauMEFs(BaseMEF, tableau.get(), static_cast<std::uint32_t>(valeur), r);
      },
      nullptr);
  if (fait) {
    s.SignalerModification();
    // This value affects the order of the list only when the list is sorted on it. With another
    // sort the rows keep their places, and the refresh below is enough.
    if (Session().ModeTriListeMEF == ColMEFEffectifParClasse) Session().MEFAReconstruire = true;
  }
  s.ActualiserAffichages(0x07);
  return fait;
}

}  // namespace brevanor
