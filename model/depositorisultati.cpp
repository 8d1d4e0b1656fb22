#include "model/depositorisultati.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "model/risultatisetto.h"

namespace {

constexpr int postiPerGruppo = 64;
constexpr std::uint64_t tuttiLiberi = ~std::uint64_t(0);

struct Gruppo;

struct Posto {
    Gruppo* gruppo;
    alignas(RisultatiSetto) unsigned char spazio[sizeof(RisultatiSetto)];
};

struct Gruppo {
    Posto posti[postiPerGruppo];
    std::uint64_t liberi = tuttiLiberi;  // bit i: place i is free
    size_t indiceAperto = 0;             // its index among the open groups
};

struct Deposito {
    std::mutex guardia;
    // Groups with at least one free place; the last one gives first.
    std::vector<Gruppo*> aperti;
    int gruppi = 0;
};

Deposito& deposito()
{
    // Never destroyed: a wall still alive when the program's statics go
    // must still be able to give its block back.
    static Deposito* d = new Deposito;
    return *d;
}

void togliDaAperti(Deposito& d, Gruppo* g)
{
    Gruppo* ultimo = d.aperti.back();
    d.aperti[g->indiceAperto] = ultimo;
    ultimo->indiceAperto = g->indiceAperto;
    d.aperti.pop_back();
}

}  // namespace

namespace DepositoRisultati {

RisultatiSetto* prendi()
{
    Deposito& d = deposito();
    Posto* posto = nullptr;
    {
        const std::lock_guard<std::mutex> blocco(d.guardia);
        if (d.aperti.empty()) {
            // Places are given in address order, as a project is read wall
            // by wall; their memory is cleared as each is given.
            auto* g = new Gruppo;
            ++d.gruppi;
            // Room for every group, so that giving a block back never
            // allocates.
            d.aperti.reserve(size_t(d.gruppi));
            g->indiceAperto = d.aperti.size();
            d.aperti.push_back(g);
        }
        Gruppo* g = d.aperti.back();
        const int i = __builtin_ctzll(g->liberi);
        g->liberi &= ~(std::uint64_t(1) << i);
        if (g->liberi == 0)
            togliDaAperti(d, g);
        posto = &g->posti[i];
        posto->gruppo = g;
    }
    return new (posto->spazio) RisultatiSetto();
}

void rendi(RisultatiSetto* r) noexcept
{
    r->~RisultatiSetto();
    auto* posto = reinterpret_cast<Posto*>(reinterpret_cast<unsigned char*>(r) - offsetof(Posto, spazio));
    Gruppo* g = posto->gruppo;
    const int i = int(posto - g->posti);
    Deposito& d = deposito();
    const std::lock_guard<std::mutex> blocco(d.guardia);
    const bool eraPieno = g->liberi == 0;
    g->liberi |= std::uint64_t(1) << i;
    if (g->liberi == tuttiLiberi) {
        togliDaAperti(d, g);
        --d.gruppi;
        delete g;
    } else if (eraPieno) {
        g->indiceAperto = d.aperti.size();
        d.aperti.push_back(g);
    }
}

int gruppi()
{
    Deposito& d = deposito();
    const std::lock_guard<std::mutex> blocco(d.guardia);
    return d.gruppi;
}

}  // namespace DepositoRisultati
