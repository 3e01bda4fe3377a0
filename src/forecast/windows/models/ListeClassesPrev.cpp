// The forecast class list over the forecast class orders.
#include "forecast/windows/models/ListeClassesPrev.h"

#include <algorithm>
#include <tuple>

#include "kernel/Traduire.h"
#include <charconv>

#include "core/services/Qo.h"
#include "forecast/windows/models/MefsClassesPrev.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/courses/Mef.h"
#include "model/courses/ClassesOrdres.h"
#include "model/forecast/ClassesPrev.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"

namespace brevanor {

namespace {

constexpr std::int32_t lcpIndexIdents = 1;
// Longest sort key in bytes. CalculerCles cuts longer keys to this size, so two keys that differ
// only after byte 255 compare equal and keep their previous relative order.
constexpr std::size_t lcpLongueurCle = 255;

// Falls back to the key itself when the translation comes back empty, so a caption built from a
// key still shows something.
std::string lcpTraduire(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t.empty() ? std::string(cle) : t;
}

// The class orders fill a result pointer that starts null and may stay null, so callers can hand
// it over after success or refusal without testing it.
void lcpLiberer(TResultatParCode* r) {
  if (r != nullptr) Liberer(r);
}

}  // namespace

std::uint8_t TriDeColonneClassesPrev(std::string_view colonne) {
  if (colonne == "ColMef") return TriClassesPrevMEF;
  if (colonne == "ColEffectif") return TriClassesPrevEffectif;
  if (colonne == "ColNiveau") return TriClassesPrevNiveau;
  return TriClassesPrevNom;
}

// The null test must come first, since the next operand dereferences Base. Each editing action
// starts with this check and gives up before it opens a dialog or a transaction.
bool TInfosAffichageClassePrev::Consultation() {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule || Servir().ConsultationSeule();
}

void TInfosAffichageClassePrev::Remplir() {
  Lignes.clear();
  (void)TClassePrev::PourChaque(Base, lcpIndexIdents, [&](std::uint32_t c) {
    // Rows start with only their number. The text and headcount used for sorting are filled by
    // CalculerCles once the walk is over.
    if (!TClassePrev::Nom(Base, c).empty()) Lignes.push_back({c, {}, 0});
    return false;
  });
  CalculerCles();
}

// Reorders the rows already held without walking the base again. A class created or deleted since
// the last Remplir is therefore not picked up here.
void TInfosAffichageClassePrev::SetTri(std::uint8_t mode) {
  Tri = mode;
  CalculerCles();
}

// Keys are copies of what the base held at this moment, so an action that changes a level, a
// headcount or an MEF link must call this again for the order to follow.
void TInfosAffichageClassePrev::CalculerCles() {
  for (TLigne& l : Lignes) {
    const std::string nom = GetNom(l.Classe);
    // Rows survive a change of sort mode. A headcount left from an earlier sort would still
    // outrank the text, because the comparison looks at Nombre first.
    l.Nombre = 0;
    switch (Tri) {
      case TriClassesPrevMEF: l.Texte = GetMEFs(l.Classe) + " " + nom; break;
      case TriClassesPrevEffectif:
        l.Texte = " " + nom;
        l.Nombre = static_cast<std::uint32_t>(TClassePrev::Effectif(Base, l.Classe));
        break;
      case TriClassesPrevNiveau: l.Texte = GetNiveau(l.Classe) + " " + nom; break;
      default: l.Texte = nom; break;
    }
    if (l.Texte.size() > lcpLongueurCle) l.Texte.resize(lcpLongueurCle);
  }
  // Headcount decides first, then the text in locale order. With 24 "B", 24 "A" and 9 "C" the
  // result is C, A, B. In the other modes every Nombre is 0, so only the text counts.
  std::stable_sort(Lignes.begin(), Lignes.end(), [](const TLigne& a, const TLigne& b) {
    if (a.Nombre != b.Nombre) return a.Nombre < b.Nombre;
    return platform::ComparerTexteLocale(a.Texte, b.Texte) < 0;
  });
}

// Positions count from 1 while the vector counts from 0. With three rows, position 3 reads
// Lignes[2], and positions 0 and 4 both give 0.
std::uint32_t TInfosAffichageClassePrev::ClasseALaPosition(std::size_t position) const {
  return position >= 1 && position <= Lignes.size() ? Lignes[position - 1].Classe : 0;
}

std::string TInfosAffichageClassePrev::GetNom(std::uint32_t classe) const { return TClassePrev::Nom(Base, classe); }
std::string TInfosAffichageClassePrev::GetMEFs(std::uint32_t classe) const {
  return TClassePrev::ListeMEF(Base, classe);
}
// A class that no longer exists gives an empty text, which keeps it distinct from an existing
// class whose headcount is "0".
std::string TInfosAffichageClassePrev::GetEffectif(std::uint32_t classe) const {
  return TClassePrev::Existe(Base, classe) ? std::to_string(TClassePrev::Effectif(Base, classe)) : std::string();
}
std::string TInfosAffichageClassePrev::GetNiveau(std::uint32_t classe) const {
  return TClassePrev::LibelleNiveau(Base, classe);
}

void TInfosAffichageClassePrev::ToutSelectionner() {
  Selection.clear();
  for (const TLigne& l : Lignes) Selection.push_back(l.Classe);
  Servir().ActualiserAffichages(0x0F);
}

// Asks for one level, then applies it to the selection class by class inside one transaction.
// Nothing is written when the chooser is cancelled.
bool TInfosAffichageClassePrev::AffecterNiveau() {
  if (Consultation()) return false;
  TChoixListe choix;
  choix.Legende = lcpTraduire("WinAffClasseNiveaux");
  choix.Annuler = lcpTraduire("WinAffClasseAnnuler");
  // One row more than there are levels, because rank 0 is the default entry. Four levels give five
  // rows, ranks 0 to 4.
  choix.NombreLignes = static_cast<std::int32_t>(TNiveau::Nombre(Base)) + 1;
  TNetBase* base = Base;
  const std::string defaut = lcpTraduire("WinAffRessourceNiveauParDefaut");
  choix.Colonnes.push_back(TColonneChoixListe{.Largeur = 150, .Alignement = 0, .Marge = MargeLigneNiveau,
                                              .Texte = [base, defaut](std::int32_t rang) {
                                                if (rang <= 0) return defaut;
                                                return TNiveau::Libelle(base, NiveauDeLigne(base, rang));
                                              }});
  const std::int32_t rang = RangDeLigneChoisie(Servir().ChoisirDansListe(choix));
  // Only a negative rank means that nothing was chosen. Rank 0 is a real choice, the default row,
  // and must go through.
  if (rang < 0) return false;
  const std::uint32_t niveau = NiveauDeLigne(Base, static_cast<std::uint32_t>(rang));
  (void)EssayerDansTransaction(Base, [&] {
    for (const std::uint32_t c : Selection) {
      if (!TClassePrev::Existe(Base, c)) continue;  // a number whose class is gone names nothing
      TResultatParCode* r = nullptr;
      (void)ModifierNiveauClassePrev(Base, c, niveau, &r);  // a refused class keeps its level
      lcpLiberer(r);
    }
    // True whatever each class answered, so one refusal does not undo the levels already given to
    // the others.
    return true;
  });
  Servir().SignalerModification();
  CalculerCles();
  return true;
}

// The writing is left to the ChoixMEF callback, which gets only classes that still exist. Its true
// answer is what triggers the modification signal, the refresh and the new sort. With no callback
// set, the action does nothing.
bool TInfosAffichageClassePrev::AffecterMEF() {
  if (Consultation() || !ChoixMEF) return false;
  std::vector<std::uint32_t> existantes;
  for (const std::uint32_t c : Selection)
    if (TClassePrev::Existe(Base, c)) existantes.push_back(c);
  if (existantes.empty() || !ChoixMEF(existantes)) return false;
  Servir().SignalerModification();
  Servir().ActualiserAffichages(0x0F);
  CalculerCles();
  return true;
}

// The object lives in the base's session and is made on first use without services, so Servir
// answers with the default ones until SetServices is called. Later calls return the same object,
// with its selection and sort mode.
TInfosAffichageClassePrev& InfosAffichageClassePrev(TNetBase* base) {
  TSessionPrevision& s = SessionPrevision(base);
  if (!s.InfosClassesPrev) s.InfosClassesPrev = std::make_shared<TInfosAffichageClassePrev>(base, nullptr);
  return *s.InfosClassesPrev;
}

bool TInfosAffichageClassePrev::SupprimerSelection() {
  if (Consultation()) return false;
  std::vector<std::uint32_t> existantes;
  for (const std::uint32_t c : Selection)
    if (TClassePrev::Existe(Base, c)) existantes.push_back(c);
  if (existantes.empty()) return false;
  std::string question;
  if (existantes.size() == 1) {
    // Formatting the name into the message can throw. The plain translation then takes over, so
    // the confirmation is still asked.
    try {
      TraduireFormat("WinAffClassePrevSupprimerLaClasse", {TArgFormat(GetNom(existantes.front()))}, question);
    } catch (const std::exception&) {
      question = lcpTraduire("WinAffClassePrevSupprimerLaClasse");
    }
    if (question.empty()) question = "WinAffClassePrevSupprimerLaClasse";
  } else {
    question = lcpTraduire("WinAffClassePrevSupprimerLesClasses");
  }
  // Deletions are always confirmed.
  if (!Servir().Question(question, true)) return false;
  std::vector<std::uint32_t> supprimees;
  (void)EssayerDansTransaction(Base, [&] {
    for (const std::uint32_t c : existantes) {
      TResultatParCode* r = nullptr;
      // Only the numbers really deleted are recorded. A refused class stays in the base and in the
      // selection, and the loop goes on to the next one.
      if (SupprimerClassePrev(Base, c, false, &r)) supprimees.push_back(c);
      lcpLiberer(r);
    }
    return true;
  });
  // The deleted numbers leave the selection: a number reused later would name another class.
  std::erase_if(Selection, [&](std::uint32_t c) {
    return std::find(supprimees.begin(), supprimees.end(), c) != supprimees.end() || !TClassePrev::Existe(Base, c);
  });
  if (supprimees.empty()) return false;
  Servir().SignalerModification();
  // A full rebuild rather than new keys, because the rows of the deleted classes themselves have
  // to go.
  Remplir();
  return true;
}

// Class 0 stands for the creation row. The name is trimmed first and cut to 16 afterwards, so
// leading blanks do not use up the allowed length. A blank name returns before any transaction is
// opened.
TEditionMEF TInfosAffichageClassePrev::EditerNom(std::uint32_t classe, const TSaisieCellule& saisie) {
  if (Consultation() || !saisie.Validee) return {};
  std::string nom = saisie.Texte;
  const auto debut = nom.find_first_not_of(" \t"), fin = nom.find_last_not_of(" \t");
  nom = debut == std::string::npos ? std::string() : nom.substr(debut, fin - debut + 1);
  if (nom.empty()) return {};
  if (nom.size() > 16) nom.resize(16);
  TResultatParCode* r = nullptr;
  DerniereCreee = 0;
  const bool fait = EssayerDansTransaction(Base, [&] {
    if (classe != 0) return ModifierNomClassePrev(Base, classe, nom, &r);
    if (!CreerClassePrev(Base, nom, &r)) return false;
    // Read straight after the creation, while the table's cursor is on the new class and before
    // the following calls can move it.
    DerniereCreee = TypeQo::ArticleCourant(TClassePrev::Table(Base)->Curseur());
    // The level the base deduces from the name, when it deduces levels and the class has none.
    ICascadesClasses* cascades =
        Base->Contexte() != nullptr ? CascadesDesClasses(*Base->Contexte(), Base->GetNumero()) : nullptr;
    const std::uint32_t niveau = cascades != nullptr ? cascades->NiveauSelonNom(nom) : 0;
    // A level the class already has is left alone. If the order refuses the deduced level, the
    // whole creation fails with it.
    if (niveau != 0 && TClassePrev::Niveau(Base, DerniereCreee) == 0 &&
        !ModifierNiveauClassePrev(Base, DerniereCreee, niveau, &r))
      return false;
    // The forecast now works by forecast classes.
    TypeInfosBase* infos = Base->Contexte() != nullptr ? InfosBases(*Base->Contexte(), Base->GetNumero()) : nullptr;
    // Without a context or base information there is no mode to set, and the creation counts as
    // successful. Otherwise a refused setting makes the transaction fail.
    return infos == nullptr || ReglageReussi(SetModePrev1(*Base->Contexte(), *infos, true));
  });
  if (!fait) {
    Servir().Bip();
    Servir().Information(r != nullptr ? r->Message() : std::string());
  }
  // Released only after the message has been read from it, and on success as well as on refusal.
  lcpLiberer(r);
  if (!fait) return {};
  Servir().SignalerModification();
  Remplir();
  // Leaving by escape or by going elsewhere stops the chain of entries. Any other exit lets the
  // caller open the next cell.
  return {.Faite = true, .Suivante = (saisie.Sortie & (SortieEchap | SortieAilleurs)) == 0};
}

bool TInfosAffichageClassePrev::EffectifEnPlace(std::uint32_t classe) const {
  return LiensDe(GenreRelationClassePrevMef, Base, CoteLien::Premier, classe).size() == 1;
}

TEditionMEF TInfosAffichageClassePrev::EditerEffectif(std::uint32_t classe, const TSaisieCellule& saisie, bool& choixMEF) {
  choixMEF = false;
  if (Consultation() || classe == 0) return {};
  const std::vector<std::uint32_t> liens = LiensDe(GenreRelationClassePrevMef, Base, CoteLien::Premier, classe);
  // Tested before the typed text is looked at: with no link or several, a single number cannot be
  // assigned, so the caller is told to open the MEF choice whatever was typed.
  if (liens.size() != 1) {
    choixMEF = true;
    return {};
  }
  std::uint32_t valeur = 0;
  const std::string t = saisie.Texte;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  // The whole text must be one to three digits, giving 0 to 999. "12a" fails because parsing stops
  // before the end, and "-5" fails because an unsigned parse takes no minus sign.
  if (!saisie.Validee || t.empty() || t.size() > 3 || erreur != std::errc() || fin != t.data() + t.size()) return {};
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    return ModifierEffectifLiens(GenreRelationClassePrevMef, Base, liens, static_cast<std::int32_t>(valeur), &r, 0);
  });
  if (!fait) Servir().Information(r != nullptr ? r->Message() : std::string());
  lcpLiberer(r);
  if (fait) {
    Servir().SignalerModification();
    Servir().ActualiserAffichages(0x0F);
    CalculerCles();
  }
  return {.Faite = fait, .Suivante = false};
}

std::vector<TLigneRepartitionClassesPrev> RepartitionClassesPrev(TNetBase* base,
                                                                 const std::vector<std::uint32_t>& classes) {
  std::vector<TLigneRepartitionClassesPrev> lignes;
  if (classes.empty()) return lignes;
  const TMefsClassesPrev mefs(base, classes, MefsClassesPrevLies);
  for (std::size_t p = 1; p <= mefs.NombreLignes(); ++p) {
    const TLigneMefClassesPrev& l = *mefs.Ligne(p);
    TLigneRepartitionClassesPrev r;
    r.MEF = l.MEF;
    r.Code = TMEF::GetCode(base, l.MEF);
    r.EffectifMEF = static_cast<std::int32_t>(TMEF::GetEffectifMEF(base, l.MEF));
    std::int32_t somme = 0;
    // Walks the classes in the caller's order so that each figure lands in its own column. For
    // headcounts 20, not followed and 8 under a planned 30, the row holds 20, -1, 8. The sum is
    // 28, so Ecart is set.
    for (const std::uint32_t c : classes) {
      const auto e = l.Effectifs.find(c);
      r.Effectifs.push_back(e != l.Effectifs.end() ? std::max(e->second, 0) : -1);
      if (e != l.Effectifs.end()) somme += std::max(e->second, 0);
    }
    r.Ecart = r.EffectifMEF != somme;
    lignes.push_back(std::move(r));
  }
  return lignes;
}

std::vector<int> LargeursRepartitionClassesPrev(int largeurListe, std::size_t nombreClasses) {
  std::vector<int> largeurs{LargeurColonneMefRepartition};
  const int libre = largeurListe - LargeurColonneMefRepartition - 4;
  // For a list 557 wide, 403 is free: the quarter is 100 and the first class gets 103 with the
  // remainder. Below 4 free, the quarter is 0 and each class column takes its fixed width.
  const int quart = libre > 0 ? libre / 4 : 0;
  for (std::size_t c = 0; c < nombreClasses; ++c)
    largeurs.push_back(quart == 0 ? LargeurColonneClasseRepartition : quart + (c == 0 ? libre % 4 : 0));
  return largeurs;
}

int HauteurPanneauRepartition(int hauteurTitre, int hauteurListe, std::size_t nombreLignes) {
  // A title of 20 and a list of 180 give 20 + 100 + 5 = 125.
  return nombreLignes == 0 ? 0 : hauteurTitre + std::min(hauteurListe, 100) + 5;
}

}  // namespace brevanor
