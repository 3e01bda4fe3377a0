/*
 * Sets the needs of each discipline against its means and turns the result into cell texts.
 * TTableTRMD::Calculer clears its rows and totals, then hands them to a TCalculTRMD, which gathers
 * rows by key, adds the needs, then the teachers, and last moves the rows out in key order. The
 * needs come from one of two walks, by forecast class or by MEF, which other code can call as
 * well. The text methods read the stored rows, but the HSA and the restitution behind T are read
 * from the base again at each call. The two Editer functions write to the base and leave the
 * computed table as it was.
 */
#include "forecast/windows/models/BesoinsMoyens.h"

#include <algorithm>
#include <map>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/OutilDuree.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Ponderations.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/Transactions.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// The place of every discipline in the name order, from 1.
std::map<std::uint32_t, std::uint32_t> trmdPlaces(TNetBase* base) {
  std::map<std::uint32_t, std::uint32_t> places;
  std::uint32_t rang = 0;
  TDiscipline::PourChaque(base, 3, [&](std::uint32_t d, const TypeDiscipline&) {
    // Counting starts at 1 so that 0 stays free for a discipline that is not in the table.
    places[d] = ++rang;
    return false;
  });
  return places;
}

// A discipline that cannot be read counts as zero hours.
TDuree trmdHSA(TNetBase* base, std::uint32_t discipline) {
  TypeDiscipline d;
  return TDiscipline::LireArticle(base, discipline, d) ? TDuree(d.HSADiscipline) : TDuree();
}

// Working state of one computation. It writes through references to the caller's rows and totals,
// so it must not outlive them. The needs and LignesDesProfesseurs make the rows, and Moyens must
// come last because it empties the map.
class TCalculTRMD {
 public:
  TCalculTRMD(TNetBase* base, std::vector<TLigneTRMD>& lignes, TTotauxTRMD& totaux)
      : Base(base), Places(trmdPlaces(base)), Lignes(lignes), Totaux(totaux) {}

  // Finds the row of a discipline or makes it on first use. All disciplines without a place share
  // key 0, and that row keeps the number of the first one met. The returned reference stays good
  // while other rows are added, since a std::map does not move its elements.
  TLigneTRMD& Ligne(std::uint32_t discipline) {
    const auto p = Places.find(discipline);
    const std::uint32_t cle = p != Places.end() ? p->second : 0;
    auto it = ParCle.find(cle);
    if (it == ParCle.end()) {
      TLigneTRMD l;
      l.Cle = cle;
      l.Discipline = discipline;
      // Read once, when the row is made; Moyens takes this same value off the totals.
      l.Restitution = TDiscipline::GetRestitutionMoyens(Base, discipline);
      it = ParCle.emplace(cle, std::move(l)).first;
    }
    return it->second;
  }
  // The need goes into B as well, because B is the weighted needs plus the AHE that Moyens adds
  // later. Needs of 10 h and 5 h give 15 h in both; an AHE of 2 h then brings B alone to 17 h.
  void Ajouter(std::uint32_t discipline, TDuree pondere) {
    TLigneTRMD& l = Ligne(discipline);
    l.BesoinsPonderes = l.BesoinsPonderes + pondere;
    l.B = l.B + pondere;
    Totaux.BesoinsPonderes = Totaux.BesoinsPonderes + pondere;
    Totaux.B = Totaux.B + pondere;
  }

  void BesoinsParClasse() {
    PourChaqueBesoinStructureClassePrev(Base, [&](const TBesoinStructureClassePrev& b) {
      // The walk gives raw hours, so the weighting of the service is applied here: 4 h at a
      // coefficient of 1.5 count as 6 h.
      Ajouter(b.Structure.Discipline, b.Besoins * TPonderation::GetValeur(Base, b.Service.Ponderation));
    });
  }

  // This walk has already applied the weighting, so the hours are added as they come.
  void BesoinsParMEF() {
    PourChaqueBesoinStructurePRV(Base, [&](std::uint32_t discipline, TDuree pondere) { Ajouter(discipline, pondere); });
  }

  // The teachers that may bring means: neither the empty nor the not-designated teacher.
  void LireProfesseurs() {
    // Both numbers are read once before the walk, then compared with each teacher.
    const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base);
    const std::uint32_t nonDesigne = TAccesProfesseurs::NumeroNonDesigne(Base);
    TAccesProfesseurs::PourChaque(Base, 2, [&](std::uint32_t p) {
      TypeProfesseur a;
      if (p != vide && p != nonDesigne && TAccesProfesseurs::LireArticle(Base, p, a) &&
          !TAccesProfesseurs::EstNonDesigne(a))
        Professeurs.emplace_back(p, a);
      return false;
    });
  }

  // Gives a row to each discipline that has teachers but no needs. It must run before Moyens,
  // which looks only at existing rows and would leave those teachers out. A teacher whose
  // discipline is 0 or the empty one makes no row here.
  void LignesDesProfesseurs() {
    const std::uint32_t vide = TDiscipline::NumeroVide(Base);
    for (const auto& [p, a] : Professeurs)
      if (a.Discipline != vide && a.Discipline != 0) (void)Ligne(a.Discipline);
  }

  // Spreads the teachers over the rows and completes the totals. With an HSA of 3 h, a restitution
  // of 1 h, 18 h definitive and 9 h provisional, the row adds 3 - 1 + 18 + 9 = 29 h to the total T
  // and -1 + 9 = 8 h to PMoinsRestitution.
  void Moyens() {
    for (auto& [cle, l] : ParCle) {
      const TDuree hsa = trmdHSA(Base, l.Discipline);
      // HSA and restitution belong to the discipline, so they are added once per row, outside the
      // loop over teachers.
      Totaux.HSA = Totaux.HSA + hsa;
      Totaux.T = Totaux.T + hsa - l.Restitution;
      Totaux.PMoinsRestitution = Totaux.PMoinsRestitution - l.Restitution;
      for (const auto& [p, a] : Professeurs) {
        // A teacher with discipline 0 is counted in the row of discipline number 1, if there is
        // such a row.
        const std::uint32_t discipline = a.Discipline == 0 ? 1 : a.Discipline;
        if (discipline != l.Discipline || a.Nom.Longueur == 0 || a.NombreDOccurences != 1) continue;
        // What the teacher really brings: a service of 18 h with a discharge of 3 h gives 15 h.
        const TDuree apport = TDuree(a.QuotiteService) - TDuree(a.Decharge);
        // A status that does not exist counts as provisional, never as both.
        const bool definitif = StatutExiste(Base, a.Statut) && StatutEstDefinitif(Base, a.Statut);
        bool compte = false;
        if (definitif) {
          // The insertion succeeds only the first time, so a teacher counts once in a row. The
          // size of the set is also the number of posts shown.
          if (l.Definitifs.insert(p).second) {
            l.D = l.D + apport;
            Totaux.D = Totaux.D + apport;
            compte = true;
          }
        } else if (StatutEstProvisoire(Base, a.Statut) && l.Provisoires.insert(p).second) {
          l.P = l.P + apport;
          Totaux.P = Totaux.P + apport;
          Totaux.PMoinsRestitution = Totaux.PMoinsRestitution + apport;
          ++Totaux.PostesProvisoires;
          compte = true;
        }
        // A teacher who is neither definitive nor provisional brings no hours, and so no AHE
        // either.
        if (!compte) continue;
        l.AHE = l.AHE + TDuree(a.AHE);
        // The AHE weighs on the needs side: a definitive teacher with 18 h and 1 h of AHE raises D
        // by 18 h and B by 1 h, so D - B by 17 h.
        l.B = l.B + TDuree(a.AHE);
        Totaux.AHE = Totaux.AHE + TDuree(a.AHE);
        Totaux.B = Totaux.B + TDuree(a.AHE);
        Totaux.T = Totaux.T + apport;
      }
    }
    // The map is walked in key order, which gives the rows their name order. Moving them leaves
    // the map with emptied rows.
    Lignes.clear();
    for (auto& [cle, l] : ParCle) Lignes.push_back(std::move(l));
  }

 private:
  TNetBase* Base;
  std::map<std::uint32_t, std::uint32_t> Places;
  std::map<std::uint32_t, TLigneTRMD> ParCle;
  // Copies of the records, so that Moyens can go through them for each row without reading the
  // base again.
  std::vector<std::pair<std::uint32_t, TypeProfesseur>> Professeurs;
  std::vector<TLigneTRMD>& Lignes;
  TTotauxTRMD& Totaux;
};

// Zero gives an empty text, so the cell stays blank.
std::string trmdNombre(std::size_t n) { return n == 0 ? std::string() : std::to_string(n); }
// The caller passes the condition because columns differ: some show only values above zero, others
// also negative ones.
std::string trmdSi(TNetBase* base, TDuree d, bool condition) { return condition ? TexteDureeTRMD(base, d) : ""; }

}  // namespace

// Goes from each entry to its structure and skips the entry if either cannot be read. A structure
// with two entries is visited twice, each time with its full weighted duration: 20 h at 1.5 gives
// 30 h to both disciplines.
void PourChaqueBesoinStructurePRV(TNetBase* base, const std::function<void(std::uint32_t, TDuree)>& visite) {
  TNetGenre* t = TableDuGenre(base, GenreRelationDisciplineStructurePRV.Nom);
  if (t == nullptr) return;
  for (const std::uint32_t r : NumerosSelonIndex(t, 2)) {
    TypeRelationDisciplineStructurePRV e;
    TypeStructurePRV st;
    if (!LireRelationDisciplineStructurePRV(base, r, e) || !TStructurePRV::Lire(base, e.StructurePRV, st)) continue;
    visite(e.Discipline, TDuree(st.DureeMEF) * TPonderation::GetValeur(base, st.Ponderation));
  }
}

// Gives raw hours, without the weighting; a caller that wants weighted needs applies it from
// b.Service.
void PourChaqueBesoinStructureClassePrev(TNetBase* base,
                                         const std::function<void(const TBesoinStructureClassePrev&)>& visite) {
  TNetGenre* t = TableStructuresClassePrev(base);
  if (t == nullptr) return;
  for (const std::uint32_t s : NumerosSelonIndex(t, 2)) {
    TBesoinStructureClassePrev b;
    b.Numero = s;
    if (!LireStructureClassePrev(base, s, b.Structure) || b.Structure.NombreStructures == 0) continue;
    const std::uint32_t service = ServiceSansFilsDeStructureClassePrev(base, s);
    // Service number 0 means that the structure has no usable service, so it has no duration to
    // count.
    if (service == 0 || !TServicesClassePrev::Lire(base, service, b.Service)) continue;
    // The duration kind picks one of the service's three durations, and another kind gives 0 hours
    // but is still visited. With kind 1, a DureeDedoublee of 1.5 h and 4 structures, the needs are
    // 6 h.
    const std::uint8_t genre = b.Structure.GenreDuree;
    const double duree = genre == 0   ? b.Service.DureeClasse
                         : genre == 1 ? b.Service.DureeDedoublee
                         : genre == 2 ? b.Service.DureeReduite
                                      : 0.0;
    b.Besoins = TDuree(duree) * static_cast<double>(b.Structure.NombreStructures);
    visite(b);
  }
}

// A null base, or one that is not a TNetBaseZoK, answers false.
bool BesoinsParClassesPrev(TNetBase* base) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  return zok != nullptr && zok->InfosLues().PreferencesPrev[0] != 0;
}

// Without a base or its context there is no display mode to follow, and the text is empty.
std::string TexteDureeTRMD(TNetBase* base, TDuree duree) {
  std::string texte;
  if (base != nullptr && base->Contexte() != nullptr) TOutilDuree::FormaterDuree(*base->Contexte(), duree, texte);
  return texte;
}

void TTableTRMD::Vider() {
  LignesCalculees.clear();
  TotauxCalcules = TTotauxTRMD{};
}

// The old result is cleared before the base is tested, so a null base leaves an empty table and
// not the previous one.
void TTableTRMD::Calculer(TNetBase* base, bool parClasse) {
  Vider();
  if (base == nullptr) return;
  TCalculTRMD calcul(base, LignesCalculees, TotauxCalcules);
  if (parClasse)
    calcul.BesoinsParClasse();
  else
    calcul.BesoinsParMEF();
  calcul.LireProfesseurs();
  calcul.LignesDesProfesseurs();
  calcul.Moyens();
}

// The pointer leads into the row vector and is valid only until the next Calculer or Vider.
const TLigneTRMD* TTableTRMD::LigneDeDiscipline(std::uint32_t discipline) const {
  const auto it = std::find_if(LignesCalculees.begin(), LignesCalculees.end(),
                               [&](const TLigneTRMD& l) { return l.Discipline == discipline; });
  return it != LignesCalculees.end() ? &*it : nullptr;
}

// This and the three derived values below do not test the index: it must be less than Nombre().
// The text methods test it first.
TDuree TTableTRMD::DMoinsB(std::size_t i) const { return LignesCalculees[i].D - LignesCalculees[i].B; }
TDuree TTableTRMD::H(TNetBase* base, std::size_t i) const { return trmdHSA(base, LignesCalculees[i].Discipline); }
// D and P come from the last computation, HSA and restitution from the base as it is now. With D
// 18 h, P 9 h, restitution 1 h and HSA 3 h, T is 29 h.
TDuree TTableTRMD::T(TNetBase* base, std::size_t i) const {
  const TLigneTRMD& l = LignesCalculees[i];
  return l.D + l.P - TDiscipline::GetRestitutionMoyens(base, l.Discipline) + H(base, i);
}
TDuree TTableTRMD::TMoinsB(TNetBase* base, std::size_t i) const { return T(base, i) - LignesCalculees[i].B; }

std::string TTableTRMD::TexteDiscipline(TNetBase* base, std::size_t i, std::uint32_t classeLargeur) const {
  if (i >= LignesCalculees.size()) return {};
  const TLigneTRMD& l = LignesCalculees[i];
  // Key 0 is a discipline not found and key 1 the first in the order, the empty one; both read as
  // "without discipline".
  if (l.Cle < 2) return TraduireOuCle("FicAffPrevisionTRMDSansDiscipline");
  return classeLargeur > 3 ? TDiscipline::GetNomEtLibelle(base, l.Discipline, "  ")
                           : TDiscipline::GetNom(base, l.Discipline);
}

std::string TTableTRMD::TexteCellule(TNetBase* base, std::size_t i, std::uint8_t colonne) const {
  if (i >= LignesCalculees.size()) return {};
  const TLigneTRMD& l = LignesCalculees[i];
  switch (colonne) {
    case ColTRMDPonderes: return trmdSi(base, l.BesoinsPonderes, l.BesoinsPonderes > 0.0);
    case ColTRMDAHE: return trmdSi(base, l.AHE, l.AHE != 0.0);
    // B is shown even at zero, unlike the other columns.
    case ColTRMDB: return TexteDureeTRMD(base, l.B);
    case ColTRMDPostesDefinitifs: return trmdNombre(l.Definitifs.size());
    case ColTRMDD: return trmdSi(base, l.D, l.D > 0.0);
    case ColTRMDDMoinsB: return trmdSi(base, DMoinsB(i), DMoinsB(i) != 0.0);
    case ColTRMDHSA: return trmdSi(base, H(base, i), H(base, i) > 0.0);
    case ColTRMDPostesProvisoires: return trmdNombre(l.Provisoires.size());
    // The restitution is written after the provisional hours and not subtracted: 9 h and 2 h give
    // both durations with " - " between them. Without provisional hours the text begins with the
    // dash.
    case ColTRMDP: {
      std::string texte = trmdSi(base, l.P, l.P > 0.0);
      if (l.Restitution > 0.0) texte += " - " + TexteDureeTRMD(base, l.Restitution);
      return texte;
    }
    case ColTRMDT: return trmdSi(base, T(base, i), T(base, i) != 0.0);
    case ColTRMDTMoinsB: return trmdSi(base, TMoinsB(base, i), TMoinsB(base, i) != 0.0);
    default: return {};
  }
}

std::string TTableTRMD::TexteTotal(TNetBase* base, std::uint8_t colonne) const {
  const TTotauxTRMD& t = TotauxCalcules;
  switch (colonne) {
    case ColTRMDPonderes: return trmdSi(base, t.BesoinsPonderes, t.BesoinsPonderes > 0.0);
    case ColTRMDAHE: return trmdSi(base, t.AHE, t.AHE > 0.0);
    case ColTRMDB: return TexteDureeTRMD(base, t.B);
    case ColTRMDD: return trmdSi(base, t.D, t.D != 0.0);
    case ColTRMDDMoinsB: return trmdSi(base, t.D - t.B, (t.D - t.B) != 0.0);
    case ColTRMDHSA: return trmdSi(base, t.HSA, t.HSA > 0.0);
    case ColTRMDPostesProvisoires: return trmdNombre(t.PostesProvisoires);
    // The test is on P while the text is P less the restitutions: 9 h and 2 h show 7 h.
    case ColTRMDP: return trmdSi(base, t.PMoinsRestitution, t.P != 0.0);
    case ColTRMDT: return trmdSi(base, t.T, t.T != 0.0);
    case ColTRMDTMoinsB: return trmdSi(base, t.T - t.B, (t.T - t.B) != 0.0);
    default: return {};
  }
}

// Each figure is turned red when its difference is negative. With a DGH of 500 h, 40 h of it
// overtime, B at 510 h and HSA at 30 h, the figures are -10 h in red, then 10 h, 460 h and 480 h.
// A base of another type leaves both settings at zero.
TDotationTRMD TTableTRMD::Dotation(TNetBase* base) const {
  TDotationTRMD d;
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(base)) {
    d.TotalDGH = TDuree(zok->InfosLues().DureeTotalDGH());
    d.HSDGH = TDuree(zok->InfosLues().DureeTotalHSA());
  }
  const TTotauxTRMD& t = TotauxCalcules;
  d.EcartTotal = {d.TotalDGH - t.B, d.TotalDGH < t.B};
  d.EcartHS = {d.HSDGH - t.HSA, d.HSDGH < t.HSA};
  d.HeuresPoste = {d.TotalDGH - d.HSDGH, d.TotalDGH < d.HSDGH};
  d.EcartHPoste = {t.B - t.HSA, (t.B - t.HSA) < 0.0};
  return d;
}

namespace {
// Both ends are accepted. Durations are counted in days, hence the division by 24 in the maximum.
bool trmdDansBornes(TDuree d, std::string& message) {
  if (d >= 0.0 && d <= MaximumSaisieTRMD) return true;
  message = TraduireOuCle("ImportExport_RS_HorsBornes");
  return false;
}
}  // namespace

bool EditerHSADisciplineTRMD(TNetBase* base, std::uint32_t discipline, TDuree duree, std::string& message) {
  message.clear();
  if (!trmdDansBornes(duree, message)) return false;
  TNetGenre* t = TDiscipline::Table(base);
  if (t == nullptr) return false;
  TResultatParCode* r = nullptr;
  // AllerA moves the table's current record, so the position is saved here and restored after the
  // transaction, whether it succeeded or not.
  t->EmpilerPosition();
  const bool fait = EssayerDansTransaction(base, [&] {
    // The discipline must be made current first, because the order below changes the current
    // record.
    if (!TDiscipline::Existe(base, discipline) || !t->AllerA(discipline)) {
      r = Creer<TResultatParCode>(ModuleDiscipline, 3, discipline);
      return false;
    }
    return ModifierHSADisciplineCourante(base, duree, &r);
  });
  t->DepilerPosition();
  // The message is copied before the result is released. A failure that left no result gives an
  // empty message.
  if (!fait) message = r != nullptr ? r->Message() : std::string();
  Liberer(r);
  return fait;
}

bool EditerDotationTRMD(TNetBase* base, std::uint32_t reglage, TDuree duree, std::string& message) {
  message.clear();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // A wrong base or setting number is refused before any transaction, with an empty message.
  if (zok == nullptr || zok->Contexte() == nullptr || (reglage != 1 && reglage != 2)) return false;
  if (!trmdDansBornes(duree, message)) return false;
  // Declared outside the lambda so that its message can still be read once the transaction has
  // ended.
  TResultatReglage resultat;
  const bool fait = EssayerDansTransaction(base, [&] {
    resultat = reglage == 1 ? SetDureeTotalDGH(*zok->Contexte(), zok->Infos(), duree.Valeur())
                            : SetDureeTotalHSA(*zok->Contexte(), zok->Infos(), duree.Valeur());
    return ReglageReussi(resultat);
  });
  if (!fait && resultat) message = resultat->Message();
  return fait;
}

}  // namespace brevanor
